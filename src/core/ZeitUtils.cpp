// Dates as text, date parsing and the accounting-period arithmetic.

#include "core/ZeitUtils.h"

#include "core/GlobaleDaten.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "platform/Clock.h"

#include <vector>

namespace {

// The client's date format; format 0 while no preferences object exists yet.
std::int64_t DatumFormat() {
    return GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetDatumFormat() : 0;
}

std::int64_t WechselMonat() {
    return GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetWechselMonat() : 0;
}

std::string TwoDigits(std::int64_t n) {
    std::string digits = StringUtils::IntegerText(n < 0 ? -n : n);
    if (digits.size() < 2)
        digits.insert(0, 2 - digits.size(), '0');
    return (n < 0 ? "-" : "") + digits;
}

std::string FourDigits(std::int64_t n) {
    std::string digits = StringUtils::IntegerText(n < 0 ? -n : n);
    if (digits.size() < 4)
        digits.insert(0, 4 - digits.size(), '0');
    return (n < 0 ? "-" : "") + digits;
}

} // namespace

namespace StringUtils {

std::string Date2Text(const std::optional<Date>& date) {
    if (!date)
        return {};
    return Date2Text(*date);
}

std::string Date2Text(const Date& date) {
    if (date.IstKeinDatum())
        return {};
    const std::string day = TwoDigits(date.Day);
    const std::string month = TwoDigits(date.Month);
    const std::string year = FourDigits(date.Year);
    switch (DatumFormat()) {
    case 0:
        return day + "." + month + "." + year;
    case 1:
        return day + "/" + month + "/" + year;
    case 2:
        return month + "/" + day + "/" + year;
    case 3:
        return year + "/" + month + "/" + day;
    default:
        return {};
    }
}

std::string Jahr2Text(std::int64_t year) {
    return year > 1715 ? FourDigits(year) : std::string();
}

std::string Monat2Text(std::int64_t month) {
    return month >= 1 && month <= 12 ? TwoDigits(month) : std::string();
}

std::string Tag2Text(std::int64_t number) {
    return TwoDigits(number);
}

std::optional<Date> Text2Date(const std::string& text) {
    if (text.empty())
        return Date::KeinDatum();
    // A text that does not read as a date gives no date, never the parts it was refused for.
    std::optional<Date> date;
    if (!ZeitUtils::ParseDatum(text, date))
        return std::nullopt;
    return date;
}

std::string DatumTrennKorrekt(const std::string& text) {
    std::optional<Date> date;
    if (!ZeitUtils::ParseDatum(text, date))
        return text;
    ZeitUtils::KorrigiereJahr(*date);
    return Date2Text(*date);
}

} // namespace StringUtils

namespace ZeitUtils {

bool ParseDatum(const std::string& text, std::optional<Date>& date) {
    if (text.empty())
        return false;
    const std::int64_t format = DatumFormat();
    std::string working = text;
    if (working.size() == 8 && StringUtils::IstZahl(working)) {
        if (format == 3)
            working = working.substr(0, 4) + "/" + working.substr(4, 2) + "/" + working.substr(6, 2);
        else
            working = working.substr(0, 2) + (format == 0 ? "." : "/") + working.substr(2, 2) +
                      (format == 0 ? "." : "/") + working.substr(4, 4);
    }
    for (auto& c : working) {
        if (c == ',')
            c = '.';
    }
    if (GlobaleDaten::VorEin && FalschDatumZeichen(working, GlobaleDaten::VorEin->GetDatumTrenn()))
        return false;

    Date parsed = Date::Now();
    std::int64_t day = parsed.Day;
    std::int64_t month = parsed.Month;
    std::int64_t year = GlobaleDaten::BuchungsJahr;
    const std::string separator = format == 0 ? "." : "/";
    switch (format) {
    case 2:
        ZerlegeDatum(working, separator, month, day, year);
        break;
    case 3:
        ZerlegeDatum(working, separator, year, month, day);
        break;
    default:
        ZerlegeDatum(working, separator, day, month, year);
        break;
    }
    if (year >= 0 && year <= 50)
        year += 2000;
    else if (year >= 51 && year <= 99)
        year += 1900;
    // Only a date of the calendar the program keeps reaches the caller: a refused text leaves the
    // reference alone, so a year of seventeen digits never reaches the seconds arithmetic. A year the
    // program keeps for "no date" (1715 and before) is refused too: taken, it would show as an empty
    // field and be stored as no date.
    if (year < Date::FirstYear || year > Date::LastYear || !IsValidCalendarDate(year, month, day) ||
        Date(year, month, day).IstKeinDatum())
        return false;
    parsed.Year = year;
    parsed.Month = month;
    parsed.Day = day;
    date = parsed;
    return true;
}

void ZerlegeDatum(const std::string& text, const std::string& separator, std::int64_t& first, std::int64_t& second,
                  std::int64_t& third) {
    if (text.empty())
        return;
    std::vector<std::string> fields;
    if (separator.empty()) {
        fields.push_back(text);
    } else {
        std::size_t start = 0;
        for (;;) {
            const auto hit = text.find(separator, start);
            fields.push_back(text.substr(start, hit == std::string::npos ? std::string::npos : hit - start));
            if (hit == std::string::npos)
                break;
            start = hit + separator.size();
        }
    }
    std::int64_t* targets[] = {&first, &second, &third};
    for (std::size_t i = 0; i < 3 && i < fields.size(); ++i) {
        if (fields[i].empty())
            continue;
        // A number beyond the 64-bit range gives a part no date has.
        *targets[i] = StringUtils::ReadWholeNumber(fields[i]).value_or(-1);
    }
}

bool FalschDatumZeichen(const std::string& text, const std::string& separator) {
    for (std::size_t i = 0; i < text.size();) {
        if (!separator.empty() && text.compare(i, separator.size(), separator) == 0) {
            i += separator.size();
            continue;
        }
        if (text[i] < '0' || text[i] > '9')
            return true;
        ++i;
    }
    return false;
}

void KorrigiereJahr(Date& date) {
    if (date.Year < 100)
        date.Year += 2000;
}

std::int64_t Rel2AbsBuchungsmonat(std::int64_t calendarMonth) {
    if (calendarMonth == 0)
        return 0;
    std::int64_t a = calendarMonth - WechselMonat();
    if (a < 1)
        a += 12;
    return a;
}

std::int64_t Rel2AbsBuchungsjahr(std::int64_t calendarYear, std::int64_t calendarMonth) {
    const std::int64_t w = WechselMonat();
    return w > 0 && calendarMonth <= w ? calendarYear - 1 : calendarYear;
}

std::int64_t Abs2RelBuchungsmonat(std::int64_t accountingMonth) {
    std::int64_t c = accountingMonth + WechselMonat();
    if (c > 12)
        c -= 12;
    return c;
}

std::int64_t Abs2RelBuchungsJahr(std::int64_t calendarMonth, std::int64_t accountingYear) {
    const std::int64_t w = WechselMonat();
    return w > 0 && calendarMonth <= w ? accountingYear + 1 : accountingYear;
}

std::int64_t Abs2RelBuchungsjahr(std::int64_t accountingYear) {
    return WechselMonat() > 0 ? accountingYear + 1 : accountingYear;
}

std::int64_t LetztTagVonMonat(std::int64_t month, std::int64_t year) {
    switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        // Gregorian: a century year is a leap year only when divisible by 400 (1900 and 2100 are not).
        return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
    default:
        return 0;
    }
}

void TagesAnfang(Date& date) {
    date.Second = 0;
    date.Minute = 0;
    date.Hour = 0;
}

std::string GetTimeInSecs() {
    return StringUtils::IntegerText(static_cast<std::int64_t>(Date::Now().TotalSeconds()));
}

double Date2Seconds(const std::string& text) {
    std::optional<Date> date;
    if (!ParseDatum(text, date))
        return 0;
    return date->TotalSeconds();
}

std::string Seconds2Date(double seconds) {
    Date date;
    date.SetTotalSeconds(seconds);
    return StringUtils::Date2Text(date);
}

std::string GetDBZielname(const std::string& fileName) {
    const auto point = fileName.find('.');
    const std::string base = point == std::string::npos ? fileName : fileName.substr(0, point);
    const auto now = platform::Clock::Now();
    return base + "-" + TwoDigits(now.year % 100) + TwoDigits(now.month) + TwoDigits(now.day) + TwoDigits(now.hour) +
           TwoDigits(now.minute) + ".rsd";
}

} // namespace ZeitUtils
