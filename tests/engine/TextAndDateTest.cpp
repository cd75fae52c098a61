/*
 * Checks upper-casing of UTF-8 text and the strict reading of date text, including input that is
 * malformed.
 */
#include "engine/Date.h"
#include "engine/Utf8.h"

#include <gtest/gtest.h>

namespace quimbo {

TEST(Utf8, UpperCasesPolishAndSurvivesBrokenBytes) {
    EXPECT_EQ(toUpper("Zażółć gęślą jaźń: 5 €"), "ZAŻÓŁĆ GĘŚLĄ JAŹŃ: 5 €");
    // A lead byte without its follower, a stray follower and a character cut short at the end each
    // become one question mark.
    EXPECT_EQ(toUpper("a\xC5 \x80z\xE2\x82"), "A? ?Z?");
}

TEST(Date, ReadsItsOwnTextAndOtherOffsetsButNothingElse) {
    const Date date{std::chrono::seconds(1772716029)};
    EXPECT_EQ(parseDate(dateText(date)), date);
    // All three name the same instant: the offset is taken off, and the fraction of a second is
    // dropped.
    for (const char* text :
         {"2026-03-05T14:07:09+01:00", "2026-03-05T09:37:09-03:30", "2026-03-05T13:07:09.25Z"})
        EXPECT_EQ(parseDate(text), date) << text;
    // Refused are missing parts, a day the month lacks, hour 24, a time without an offset and a
    // trailing space.
    for (const char* text : {"", "not", "2026-03-05", "2026-02-30T14:07:09Z", "2026-03-05T24:07:09Z",
                             "2026-03-05T14:07:09", "2026-03-05T14:07:09+01:00 "})
        EXPECT_EQ(parseDate(text), std::nullopt) << text;
}

} // namespace quimbo
