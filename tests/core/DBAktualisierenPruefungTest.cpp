#include <gtest/gtest.h>

#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/DBAktualisieren.h"
#include "core/DBSchema.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/StringUtils.h"
#include "platform/FileState.h"
#include "support/SchemaDatabase.h"
#include "support/TempDir.h"

namespace {

using DBAktualisieren::Pruefergebnis;
using platform::db::Connection;
using platform::db::Kind;

std::string Bytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void WithDB(const std::string& path, const std::function<void(Connection&)>& work) {
    Connection db(Kind::SQLite);
    platform::db::ConnectParams p;
    p.path = path;
    ASSERT_TRUE(db.Connect(p));
    work(db);
    db.Commit();
    db.Close();
}

void SetVersion(const std::string& path, const std::string& version) {
    WithDB(path,
           [&](Connection& db) { db.Execute("UPDATE Voreinstellung SET Wert = ? WHERE Feld = 'Version'", {version}); });
}

// Sets the modification time to noon of the given local day.
void SetModified(const std::string& path, int year, int month, int day) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = 12;
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    const timespec times[2] = {{t, 0}, {t, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

std::string TodayStamp(const std::string& path) {
    const auto d = platform::files::ModificationDate(path);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d%02d%02d", d->year % 100, d->month, d->day);
    return buf;
}

bool SetImmutable(const std::string& path, bool on) {
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(fd);
    return ok;
}

class Versionspruefung : public ::testing::Test {
protected:
    void SetUp() override {
        DBAktualisieren::SetzeAbbruch([this](const std::string& m) { meldungen.push_back(m); });
    }
    void TearDown() override {
        DBAktualisieren::SetzeAbbruch({});
        GlobaleDaten::ForceQuit = false;
    }
    std::string NewDB(const std::string& name) {
        const std::string path = dir.File(name);
        EXPECT_TRUE(DBSchema::DBAnlegen(path, true, false));
        return path;
    }
    testsupport::TempDir dir;
    std::vector<std::string> meldungen;
};

TEST_F(Versionspruefung, RefusesWithItsMessageAndChangesNothing) {
    struct Case {
        const char* what;
        const char* file;
        std::function<bool(const std::string&)> prepare; // false: cannot be set up here
        bool backupTest;
        Pruefergebnis expected;
    };
    const Case cases[] = {
        {"write-protected", "Objects.rsd", [](const std::string& p) { return chmod(p.c_str(), 0444) == 0; }, true,
         Pruefergebnis::SchreibGeschuetzt},
        {"write-protected and newer", "Objects.rsd",
         [](const std::string& p) {
             SetVersion(p, "99.0");
             return chmod(p.c_str(), 0444) == 0;
         },
         true, Pruefergebnis::SchreibGeschuetzt},
        {"locked", "Objects.rsd", [](const std::string& p) { return SetImmutable(p, true); }, true,
         Pruefergebnis::SchreibGesperrt},
        {"newer major", "Objects.rsd",
         [](const std::string& p) {
             SetVersion(p, "99.0");
             return true;
         },
         true, Pruefergebnis::Neuer},
        {"newer minor by number", "Objects.rsd",
         [](const std::string& p) {
             SetVersion(p, StringUtils::GetProgVersion() == "1" ? "1.12" : "99.12");
             return true;
         },
         true, Pruefergebnis::Neuer},
        {"backup of today", "", nullptr, true, Pruefergebnis::Backup},
        {"backup of a modification date", "Verwaltung-2403151200.rsd",
         [](const std::string& p) {
             SetModified(p, 2024, 3, 15);
             return true;
         },
         true, Pruefergebnis::Backup},
        {"short backup stamp", "Verwaltung-240315.rsd",
         [](const std::string& p) {
             SetModified(p, 2024, 3, 15);
             return true;
         },
         true, Pruefergebnis::Backup},
        // 2^64 + 10 wraps to 10 in 64 bits: an unchecked reading would take it for an older major number.
        {"major number beyond 64 bits", "Objects.rsd",
         [](const std::string& p) {
             SetVersion(p, "18446744073709551626.0");
             return true;
         },
         true, Pruefergebnis::Neuer},
        {"minor number beyond 64 bits", "Objects.rsd",
         [](const std::string& p) {
             SetVersion(p, StringUtils::GetProgVersion().substr(0, StringUtils::GetProgVersion().find('.')) +
                               ".99999999999999999999");
             return true;
         },
         true, Pruefergebnis::Neuer},
        {"newer backup shows the version message", "Verwaltung-2403151200.rsd",
         [](const std::string& p) {
             SetVersion(p, "99.0");
             SetModified(p, 2024, 3, 15);
             return true;
         },
         true, Pruefergebnis::Neuer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        meldungen.clear();
        std::string path;
        if (std::string(c.file).empty()) {
            // A name carrying the day the file was made.
            const std::string probe = NewDB("probe.rsd");
            path = dir.File("Verwaltung-" + TodayStamp(probe) + "0930.rsd");
            std::filesystem::rename(probe, path);
        } else {
            path = NewDB(c.file);
        }
        if (c.prepare && !c.prepare(path)) {
            std::cout << "[ NOTE ] " << c.what << ": cannot be set up on this file system; case left out\n";
            std::filesystem::remove(path);
            continue;
        }
        const std::string before = Bytes(path);
        const auto modified = std::filesystem::last_write_time(path);

        EXPECT_EQ(DBAktualisieren::Pruefe(path, c.backupTest), c.expected);
        EXPECT_FALSE(DBAktualisieren::Versionspruefung(path, c.backupTest));
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0], DBAktualisieren::Meldung(c.expected));
        EXPECT_EQ(meldungen[0].find("^P"), std::string::npos);
        EXPECT_TRUE(GlobaleDaten::ForceQuit);
        GlobaleDaten::ForceQuit = false;
        EXPECT_NE(meldungen[0].find(StringUtils::GetProgName()), std::string::npos);

        EXPECT_EQ(Bytes(path), before);
        EXPECT_EQ(std::filesystem::last_write_time(path), modified);
        SetImmutable(path, false);
        chmod(path.c_str(), 0644);
        std::filesystem::remove(path);
    }
}

TEST_F(Versionspruefung, AcceptedFilesAreUpgraded) {
    struct Case {
        const char* what;
        const char* file;
        bool backupTest;
        const char* storedVersion; // empty: this program's own
    };
    const Case cases[] = {
        {"plain name", "Objects.rsd", true, ""},
        {"older version", "Objects.rsd", true, "0.1"},
        {"second dash", "Haus-Verwaltung-2403151200.rsd", true, ""},
        {"backup restored", "Verwaltung-2403151200.rsd", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        meldungen.clear();
        const std::string path = dir.File(c.file);
        WithDB(path, [](Connection& db) { testsupport::CreateSchemaAt(db, Kind::SQLite, 9); });
        const std::string version = *c.storedVersion ? c.storedVersion : StringUtils::GetProgVersion();
        WithDB(path, [&](Connection& db) {
            db.Execute("INSERT INTO Voreinstellung (Mandant, Feld, Nummer, Wert) VALUES ('_Allg_', 'Version', 1, ?)",
                       {version});
        });
        SetModified(path, 2024, 3, 15);
        EXPECT_TRUE(DBAktualisieren::Versionspruefung(path, c.backupTest));
        EXPECT_TRUE(meldungen.empty());
        EXPECT_FALSE(GlobaleDaten::ForceQuit);
        WithDB(path, [](Connection& db) {
            EXPECT_EQ(Hilfsroutinen::GetDBSchema(db), DBSchema::kSchemaVersion);
            EXPECT_EQ(Hilfsroutinen::GetDBVersion(db), StringUtils::GetProgVersion());
        });
        std::filesystem::remove(path);
    }
}

TEST_F(Versionspruefung, AFileThatIsNoDatabasePassesUntouched) {
    const std::string path = dir.File("notes.rsd");
    {
        std::ofstream f(path);
        f << "Not a database, only some notes that happen to be long enough to fill a header page.";
    }
    const std::string before = Bytes(path);
    EXPECT_TRUE(DBAktualisieren::Versionspruefung(path, true));
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(Bytes(path), before);
}

TEST(DBAktualisierenVersion, ComparesVersionsAsNumbers) {
    struct Case {
        const char* programm;
        const char* gespeichert;
        bool neuer;
    };
    const Case cases[] = {
        {"10.2", "8.0", false},
        {"10.9", "11.0", true},
        {"10.2", "10.3", true},
        {"10.2", "10.12", true},
        {"10.12", "10.2", false},
        {"10.2", "10", false},
        {"10", "10.2", true},
        {"10.2", "10.2.5", false},
        {"10.2", "10.2", false},
        {"9.9", "10.0", true},
        {"10.2", "", false},
        {"1", "8.0", true},
        // Numbers read with overflow checks: one beyond 64 bits is unreadable and counts as newer, what
        // the number wraps to never decides; long runs of leading zeros are still numbers.
        {"10.2", "9223372036854775807.0", true},
        {"10.2", "9223372036854775808.0", true},
        {"10.2", "18446744073709551626.0", true},
        {"10.2", "99999999999999999999.99999999999999999999", true},
        {"10.2", "10.18446744073709551617", true},
        {"10.2", "10.2.99999999999999999999", false},
        {"10.2", "00000000000000000000010.000000000000000000002", false},
        {"10.2", "00000000000000000000010.000000000000000000003", true},
        {"99999999999999999999.0", "10.2", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DBAktualisieren::TesteNeuer(c.programm, c.gespeichert), c.neuer)
            << c.programm << " / " << c.gespeichert;
    EXPECT_EQ(DBAktualisieren::KorrigereVersion("8.0"), "08.0");
    EXPECT_EQ(DBAktualisieren::KorrigereVersion("10.2"), "10.2");
    EXPECT_EQ(DBAktualisieren::KorrigereVersion(""), "");
}

TEST(DBAktualisierenVersion, NameWithoutADashIsNeverABackup) {
    testsupport::TempDir dir;
    const std::string path = dir.File("Verwaltung2403151200.rsd");
    std::ofstream(path) << "x";
    SetModified(path, 2024, 3, 15);
    EXPECT_FALSE(DBAktualisieren::TesteBackup(path));
}

} // namespace
