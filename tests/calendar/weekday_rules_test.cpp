/*
 * Checks the holidays whose date depends on a weekday, such as the fourth Thursday of a month.
 * EntryOfYear stores the rules for one year in a fresh table and returns one entry as text; one
 * suite compares two neighbouring years, another the years where a rule sits at the edge of its
 * range. Friday the 13th is tested apart, since StoreFridayThe13th takes a full date and not just
 * a year.
 */
#include "calendar/weekday_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "entry_text.h"

namespace talact {
namespace {

using testing::EntryText;

// The table starts empty on each call, so nothing stored for one year can show up in the result
// for another.
std::string EntryOfYear(int year, int entry) {
  HolidayTable table{};
  StoreWeekdayRuleHolidays(table, year);
  return EntryText(table[entry]);
}

struct RuleCase {
  int entry;
  const char* in_1992;
  const char* in_1993;
};

class WeekdayRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(WeekdayRuleTest, Dates1992And1993) {
  EXPECT_EQ(EntryOfYear(1992, GetParam().entry), GetParam().in_1992);
  EXPECT_EQ(EntryOfYear(1993, GetParam().entry), GetParam().in_1993);
}

// From 1992 to 1993 a January or February rule moves back two dates, because 29 February 1992 lies
// between, and a later one moves back one: 1/20 to 1/18, 9/7 to 9/6. Where that would leave the
// rule's range, seven days are added: Memorial Day, the last Monday of May, goes from 25 to 24,
// then to 31.
const RuleCase kRuleCases[] = {
    {12, "2/17 Pres", "2/15 Pres"},   {13, "5/25 Memo", "5/31 Memo"},
    {14, "9/7 LABO", "9/6 LABO"},     {15, "10/12 Colu", "10/11 Colu"},
    {16, "11/26 Than", "11/25 Than"}, {27, "1/20 king", "1/18 king"},
    {28, "5/10 moth", "5/9 moth"},    {29, "11/3 elec", "11/2 elec"},
    {30, "6/21 fath", "6/20 fath"},   {31, "5/16 arme", "5/15 arme"},
    {33, "4/5 dlss", "4/4 dlss"},     {34, "10/25 dlsf", "10/31 dlsf"},
    {54, "1/17 hatd", "1/15 hatd"},   {55, "1/24 spou", "1/22 spou"},
    {56, "2/9 marr", "2/14 marr"},    {57, "2/28 fryd", "2/26 fryd"},
    {58, "8/9 famd", "8/8 famd"},     {59, "10/17 swee", "10/16 swee"},
    {60, "11/7 sadi", "11/6 sadi"},   {61, "12/18 undr", "12/17 undr"},
    {62, "11/27 bfri", "11/26 bfri"}, {88, "7/19 NICD", "7/18 NICD"},
    {89, "4/21 LALD", "4/20 LALD"},   {90, "9/13 NPMD", "9/12 NPMD"},
    {91, "5/1 FELL", "5/7 FELL"},     {92, "6/6 DARE", "6/5 DARE"},
    {94, "4/22 SECD", "4/21 SECD"},   {96, "6/14 CHIL", "6/13 CHIL"},
    {95, "9/13 NGPD", "9/12 NGPD"},   {93, "9/5 CAPI", "9/4 CAPI"},
};

INSTANTIATE_TEST_SUITE_P(Entries, WeekdayRuleTest, ::testing::ValuesIn(kRuleCases),
                         [](const auto& row) { return "Entry" + std::to_string(row.param.entry); });

struct EdgeCase {
  const char* name;
  int year;
  int entry;
  const char* text;
};

class WeekdayRuleEdgeTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(WeekdayRuleEdgeTest, Dates) {
  EXPECT_EQ(EntryOfYear(GetParam().year, GetParam().entry), GetParam().text);
}

// Entry 93 lies two days before Labor Day and entry 95 six days after it: 9/1/1997 gives 8/30 and
// 9/7, so 93 has to cross the month boundary. Entry 94 is three days before the last Saturday of
// April, 30 - 3 = 27 in 1994. In 1990 entries 16 and 62 are eight days apart, so 62 can't be had
// by adding one day to 16.
const EdgeCase kEdgeCases[] = {
    // The anchor day itself is the wanted weekday.
    {"ElectionDayOnTheFirst1994", 1994, 29, "11/1 elec"},
    {"SecretariesDayFromASaturdayThirtieth1994", 1994, 94, "4/27 SECD"},
    {"BlackFridayOnTheThirtieth1990", 1990, 62, "11/30 bfri"},
    {"ThanksgivingBeforeIt1990", 1990, 16, "11/22 Than"},
    {"MemorialDayOnTheThirtyFirst1993", 1993, 13, "5/31 Memo"},
    {"DaylightSavingEndsOnTheThirtyFirst1993", 1993, 34, "10/31 dlsf"},
    // Entries 93 and 95 follow Labor Day; 93 falls back into August.
    {"LaborDayOnTheFirst1997", 1997, 14, "9/1 LABO"},
    {"CapitalDayInAugust1997", 1997, 93, "8/30 CAPI"},
    {"GrandparentsDay1997", 1997, 95, "9/7 NGPD"},
    {"CapitalDayOnAugust31In1991", 1991, 93, "8/31 CAPI"},
    {"CapitalDayOnAugust31In1996", 1996, 93, "8/31 CAPI"},
    {"CapitalDayOnSeptember1In2001", 2001, 93, "9/1 CAPI"},
    // Regression: a weekday count that makes 1900 and 2100 leap years dates these a day off.
    {"KingDayInJanuary1900", 1900, 27, "1/15 king"},
    {"ThanksgivingInCenturyYear2100", 2100, 16, "11/25 Than"},
};

INSTANTIATE_TEST_SUITE_P(Years, WeekdayRuleEdgeTest, ::testing::ValuesIn(kEdgeCases),
                         [](const auto& row) { return std::string(row.param.name); });

struct FridayCase {
  const char* name;
  CalendarDate date;
  const char* text;
};

class FridayThe13thTest : public ::testing::TestWithParam<FridayCase> {};

TEST_P(FridayThe13thTest, CarriesThisMonthAndTheThirteenthOnlyOnAFriday) {
  HolidayTable table{};
  StoreFridayThe13th(table, GetParam().date);
  EXPECT_EQ(EntryText(table[37]), GetParam().text);
}

// The month is stored in any case, but the day stays 0, which matches no date, unless the given
// day itself is a Friday the 13th. 12 November 1992 therefore gives 11/0 although the next day
// qualifies.
const FridayCase kFridayCases[] = {
    {"FridayNovember1992", {1992, 11, 13}, "11/13 ft13"},
    {"ThursdayBefore", {1992, 11, 12}, "11/0 ft13"},
    {"FridayAugust1993", {1993, 8, 13}, "8/13 ft13"},
    {"FridayOctober1995", {1995, 10, 13}, "10/13 ft13"},
    {"ThirteenthOnASunday", {1992, 12, 13}, "12/0 ft13"},
    {"FridayThe14th", {1992, 8, 14}, "8/0 ft13"},
};

INSTANTIATE_TEST_SUITE_P(Dates, FridayThe13thTest, ::testing::ValuesIn(kFridayCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace talact
