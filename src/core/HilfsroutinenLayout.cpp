// Storage of print-layout elements and their pictures. Picture writes and reads on a PostgreSQL server
// stay inside the connection's open transaction: committing there would also commit whatever the
// caller has written so far, and a rollback of the caller could then no longer undo it.

#include <algorithm>

#include "core/DBInterface.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "platform/PictureFile.h"

namespace Hilfsroutinen {

namespace {

using platform::db::Connection;
using platform::db::RecordSet;
using platform::db::Value;

constexpr std::int64_t kPostgreSQL = 5;
const char* const kSpalten[] = {"BildPict", "BildJPEG"};

std::int64_t Zahl(Connection& db, const std::string& sql, const platform::db::Params& params) {
    auto rs = db.Select(sql, params);
    return rs && !rs->AtEnd() ? rs->Field(0).AsInt64() : 0;
}

// A failed open of a missing large object would abort the whole open transaction, so its existence is
// asked for first.
bool ObjektDa(Connection& db, std::int64_t oid) {
    return oid > 0 && Zahl(db, "SELECT COUNT(*) FROM pg_largeobject_metadata WHERE oid = ?", {Value(oid)}) > 0;
}

// Whether a Layout row other than the one the record set stands on names the large object; such an
// object must be neither written over nor unlinked.
bool ObjektGeteilt(Connection& db, const RecordSet& rs, std::int64_t oid) {
    const Value o(static_cast<long long>(oid));
    if (!rs.HasColumn("ID"))
        return Zahl(db, "SELECT COUNT(*) FROM Layout WHERE BildPict = ? OR BildJPEG = ?", {o, o}) > 1;
    if (!rs.HasColumn("Mandant"))
        return Zahl(db, "SELECT COUNT(*) FROM Layout WHERE (BildPict = ? OR BildJPEG = ?) AND ID <> ?",
                    {o, o, rs.StringValue("ID")}) > 0;
    return Zahl(db, "SELECT COUNT(*) FROM Layout WHERE (BildPict = ? OR BildJPEG = ?) AND NOT (ID = ? AND Mandant = ?)",
                {o, o, rs.StringValue("ID"), rs.StringValue("Mandant")}) > 0;
}

// The row's own large object in the column, to be written over; 0 when a new one is needed.
std::int64_t EigenesObjekt(Connection& db, const RecordSet& rs, std::int64_t oid) {
    return ObjektDa(db, oid) && !ObjektGeteilt(db, rs, oid) ? oid : 0;
}

std::optional<platform::Picture> Bild(const platform::db::Blob& daten) {
    auto bild = platform::PictureFile::Decode(daten);
    if (bild && bild->width > 0 && bild->height > 0)
        return bild;
    return std::nullopt;
}

} // namespace

bool LayoutBildSpeichern(Connection& db, std::int64_t typ, RecordSet& rs, const platform::Picture* bild) {
    if (!bild)
        return true;
    if (typ != kPostgreSQL) {
        const auto png = platform::PictureFile::Encode(*bild, platform::PictureFile::Encoding::PNG);
        if (png.empty())
            return false;
        rs.Edit();
        rs.SetField("BildPict", Value(png));
        rs.SetField("BildJPEG", Value(png));
        return rs.Update();
    }
    const auto jpeg = platform::PictureFile::Encode(*bild, platform::PictureFile::Encoding::JPEG);
    if (jpeg.empty())
        return false;
    const std::int64_t altPict = rs.Int64Value("BildPict");
    const std::int64_t altJpeg = rs.Int64Value("BildJPEG");
    std::int64_t oids[2] = {EigenesObjekt(db, rs, altPict), 0};
    // Both columns name objects of their own, also when the row had the same one in both.
    if (altJpeg != altPict)
        oids[1] = EigenesObjekt(db, rs, altJpeg);
    bool neu = false;
    for (auto& oid : oids) {
        if (oid == 0) {
            oid = db.LargeObjectCreate();
            if (oid <= 0)
                return false;
            neu = true;
        }
        if (!db.LargeObjectWrite(oid, jpeg))
            return false;
    }
    if (!neu && oids[0] == altPict && oids[1] == altJpeg)
        return true;
    rs.Edit();
    rs.SetField("BildPict", Value(static_cast<long long>(oids[0])));
    rs.SetField("BildJPEG", Value(static_cast<long long>(oids[1])));
    return rs.Update();
}

bool LayoutBildSpeichern(RecordSet& rs, const platform::Picture* bild) {
    if (!GlobaleDaten::Datenbank)
        return false;
    return LayoutBildSpeichern(*GlobaleDaten::Datenbank, GlobaleDaten::DatenbankTyp, rs, bild);
}

std::optional<platform::Picture> LayoutBildLaden(const RecordSet& rs) {
    Connection* db = GlobaleDaten::Datenbank;
    if (!db)
        return std::nullopt;
    return LayoutBildLaden(*db, GlobaleDaten::DatenbankTyp, rs);
}

std::optional<platform::Picture> LayoutBildLaden(Connection& db, std::int64_t typ, const RecordSet& rs) {
    if (rs.AtEnd())
        return std::nullopt;
    if (typ != kPostgreSQL) {
        for (const char* spalte : kSpalten)
            if (auto bild = Bild(rs.BlobValue(spalte)))
                return bild;
        return std::nullopt;
    }
    // Large objects are read in a transaction; one opened only for reading is ended again here, one of
    // the caller's is left as it was.
    const bool offen = db.InTransaction();
    std::optional<platform::Picture> bild;
    for (const char* spalte : kSpalten) {
        const std::int64_t oid = rs.Int64Value(spalte);
        if (!ObjektDa(db, oid))
            continue;
        const auto daten = db.LargeObjectRead(oid);
        if (daten && !daten->empty())
            bild = Bild(*daten);
        if (bild)
            break;
    }
    // Inside a user action the transaction is the action's: ending it here would doom the action.
    if (!offen && db.InTransaction() && db.ScopeDepth() == 0)
        db.Rollback();
    return bild;
}

void LayoutBildEntfernen(Connection& db, std::int64_t typ, RecordSet& rs) {
    if (typ == kPostgreSQL) {
        const std::int64_t pict = rs.Int64Value("BildPict");
        const std::int64_t jpeg = rs.Int64Value("BildJPEG");
        std::vector<std::int64_t> oids;
        for (const std::int64_t oid : {pict, jpeg})
            if (oid > 0 && std::find(oids.begin(), oids.end(), oid) == oids.end())
                oids.push_back(oid);
        for (const std::int64_t oid : oids)
            if (ObjektDa(db, oid) && !ObjektGeteilt(db, rs, oid))
                db.LargeObjectUnlink(oid);
    }
    if (rs.IsNull("BildPict") && rs.IsNull("BildJPEG"))
        return;
    rs.Edit();
    rs.SetField("BildPict", Value());
    rs.SetField("BildJPEG", Value());
    rs.Update();
}

void LayoutElementSpeichern(const std::string& art, const std::string& name, std::int64_t links, std::int64_t oben,
                            std::int64_t breite, std::int64_t hoehe, const platform::Picture* bild,
                            const std::string& text) {
    Connection* db = GlobaleDaten::Datenbank;
    if (!db)
        return;
    const std::int64_t typ = GlobaleDaten::DatenbankTyp;
    const std::int64_t bs = GetTargetOS();
    const platform::Picture* neuesBild = text.empty() ? bild : nullptr;
    bool fehler = false;
    // Inside a user action the first failed write dooms the action and ends the element there: every
    // further statement would clear the connection's message of what failed, which the user is shown.
    auto abbrechen = [db, &fehler] {
        if (!fehler || db->ScopeDepth() == 0)
            return false;
        db->FailScope();
        return true;
    };
    if (DBInterface::DBAvailLayoutArtBsName(art, name, bs)) {
        auto rs = DBInterface::DBSelLayoutArtBsName(art, name, bs);
        if (rs && !rs->AtEnd()) {
            rs->Edit();
            rs->SetField("Links", Value(static_cast<long long>(links)));
            rs->SetField("Oben", Value(static_cast<long long>(oben)));
            rs->SetField("Breite", Value(static_cast<long long>(breite)));
            rs->SetField("Hoehe", Value(static_cast<long long>(hoehe)));
            rs->SetField("Text", Value(text));
            rs->Update();
            fehler |= Debug::DBErrorDebug(*db);
            if (abbrechen())
                return;
            // A picture replaced by another is written over in its large objects; one that goes
            // away takes its large objects with it, so none is left behind that no row names.
            if (neuesBild)
                fehler |= !LayoutBildSpeichern(*db, typ, *rs, neuesBild);
            else
                LayoutBildEntfernen(*db, typ, *rs);
            rs->Close();
            fehler |= Debug::DBErrorDebug(*db);
            if (abbrechen())
                return;
            Debug::SchreibeDebug("Modify Layout");
        }
    } else {
        const std::string id = GetUniqueID();
        platform::db::Record r;
        r.SetText("ID", id);
        r.SetText("Mandant", GlobaleDaten::Mandant);
        r.SetText("Art", art);
        r.SetText("Name", name);
        r.SetInteger("Betriebssystem", bs);
        r.SetInteger("Links", links);
        r.SetInteger("Oben", oben);
        r.SetInteger("Breite", breite);
        r.SetInteger("Hoehe", hoehe);
        r.SetText("Text", text);
        r.SetNull("BildPict");
        r.SetNull("BildJPEG");
        db->InsertRecord("Layout", r);
        fehler |= Debug::DBErrorDebug(*db);
        if (abbrechen())
            return;
        Debug::SchreibeDebug("Insert Layout");
        auto rs = DBInterface::DBSelLayoutID(id);
        if (rs && !rs->AtEnd() && neuesBild) {
            fehler |= !LayoutBildSpeichern(*db, typ, *rs, neuesBild);
            fehler |= Debug::DBErrorDebug(*db);
            if (abbrechen())
                return;
        }
    }
    // Alone the element is committed here; inside a user action a failed element dooms the action.
    if (fehler)
        db->FailScope();
    db->Commit();
}

bool LayoutElementLaden(const std::string& art, const std::string& name, std::int64_t& links, std::int64_t& oben,
                        std::int64_t& breite, std::int64_t& hoehe, std::optional<platform::Picture>& bild,
                        std::string& text) {
    auto rs = DBInterface::DBSelLayoutArtBsName(art, name, GetTargetOS());
    if (!rs || rs->AtEnd())
        return false;
    links = rs->Int64Value("Links");
    oben = rs->Int64Value("Oben");
    breite = rs->Int64Value("Breite");
    hoehe = rs->Int64Value("Hoehe");
    text = rs->StringValue("Text");
    bild = LayoutBildLaden(*rs);
    rs->Close();
    return true;
}

void LayoutElementLaden(const std::string& art, const std::string& name, std::int64_t& links, std::int64_t& oben,
                        std::int64_t& breite, std::int64_t& hoehe, std::string& text) {
    std::optional<platform::Picture> bild;
    LayoutElementLaden(art, name, links, oben, breite, hoehe, bild, text);
}

std::string LayoutElementLaden(const std::string& art, const std::string& name) {
    std::int64_t links = 0, oben = 0, breite = 0, hoehe = 0;
    std::string text;
    LayoutElementLaden(art, name, links, oben, breite, hoehe, text);
    return text;
}

void LayoutElementLaden(const std::string& art, const std::string& name1, const std::string& name2, std::int64_t& links,
                        std::int64_t& oben, std::int64_t& breite, std::int64_t& hoehe) {
    std::int64_t l1 = 0, o1 = 0, b1 = 0, h1 = 0, l2 = 0, o2 = 0, b2 = 0, h2 = 0;
    std::string text;
    LayoutElementLaden(art, name1, l1, o1, b1, h1, text);
    LayoutElementLaden(art, name2, l2, o2, b2, h2, text);
    links = std::min(l1, l2);
    oben = std::min(o1, o2);
    breite = std::max(b1, b2);
    hoehe = h1 + h2;
}

bool IsLayoutElement(const std::string& art, const std::string& name) {
    std::int64_t links = 0, oben = 0, breite = 0, hoehe = 0;
    std::optional<platform::Picture> bild;
    std::string text;
    return LayoutElementLaden(art, name, links, oben, breite, hoehe, bild, text);
}

} // namespace Hilfsroutinen
