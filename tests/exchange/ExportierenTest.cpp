// The XML pieces the exports share.

#include <gtest/gtest.h>

#include "exchange/Exportieren.h"

namespace {

TEST(Exportieren, TagsKeepOnlyWhatANameMayHold) {
    const struct {
        const char *name, *start, *ende;
    } faelle[] = {
        {"Layout", "<Layout>", "</Layout>"},        {"Betrag (netto)", "<Betragnetto>", "</Betragnetto>"},
        {"Konto-Nr.", "<Konto-Nr>", "</Konto-Nr>"}, {"Fälligkeit", "<Flligkeit>", "</Flligkeit>"},
        {"a<b>/c:d;e,f", "<abcdef>", "</abcdef>"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Exportieren::SetzeStartTag(f.name), f.start) << f.name;
        EXPECT_EQ(Exportieren::SetzeEndeTag(f.name), f.ende) << f.name;
    }
    EXPECT_EQ(Exportieren::ResXMLVersion(), "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>");
}

} // namespace
