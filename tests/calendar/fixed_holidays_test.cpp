#include "calendar/fixed_holidays.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "entry_text.h"

namespace talact {
namespace {

using testing::EntryText;

struct FixedCase {
  int entry;
  const char* text;  // as EntryText writes it
};

class FixedHolidaysTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedHolidaysTest, StoresTheEntry) {
  HolidayTable table{};
  StoreFixedHolidays(table);
  EXPECT_EQ(EntryText(table[GetParam().entry]), GetParam().text);
}

const FixedCase kFixedCases[] = {
    {1, "1/1 NewY"},    {2, "3/17 StPa"},   {3, "4/1 Fool"},    {4, "2/14 vale"},
    {5, "7/4 Inde"},    {6, "10/31 Hall"},  {7, "11/1 AllS"},   {8, "11/11 Vets"},
    {9, "12/24 xmev"},  {10, "12/25 xmas"}, {11, "12/31 NYEv"}, {19, "2/12 linc"},
    {20, "2/22 wash"},  {21, "3/20 spri"},  {22, "12/7 perl"},  {23, "12/21 wint"},
    {24, "9/22 autu"},  {25, "6/21 summ"},  {26, "6/14 flag"},  {32, "7/1 domi"},
    {38, "2/1 free"},   {39, "3/1 npig"},   {40, "3/15 ides"},  {41, "3/20 eart"},
    {42, "3/23 libd"},  {43, "5/1 mayd"},   {44, "8/2 frie"},   {45, "11/19 hbdd"},
    {46, "12/10 huma"}, {47, "8/6 hiro"},   {48, "8/14 vict"},  {49, "9/17 citi"},
    {50, "10/9 leif"},  {51, "10/13 navy"}, {52, "10/24 unnd"}, {53, "10/28 stjd"},
    {63, "8/16 ELVP"},  {64, "1/20 INAU"},  {65, "12/26 WHIN"}, {66, "5/8 VEDA"},
    {67, "6/6 SBAD"},   {68, "7/16 ATBD"},  {69, "12/15 BORD"}, {70, "10/16 BOSS"},
    {71, "6/6 DDAY"},   {72, "7/3 DOGD"},   {73, "8/28 DREM"},  {74, "10/2 WFAD"},
    {75, "3/22 NGOD"},  {76, "9/21 WGRD"},  {77, "2/2 GHOG"},   {78, "2/7 HANG"},
    {79, "1/21 HUGD"},  {80, "12/1 WAID"},  {81, "11/1 SOUL"},  {82, "11/15 AMED"},
    {83, "4/18 POID"},  {84, "11/11 ARMC"}, {85, "10/22 BOPD"}, {86, "4/28 KYMD"},
    {87, "4/30 HOLO"},
};

INSTANTIATE_TEST_SUITE_P(Entries, FixedHolidaysTest, ::testing::ValuesIn(kFixedCases),
                         [](const auto& row) { return "Entry" + std::to_string(row.param.entry); });

TEST(FixedHolidaysExtentTest, WritesNoOtherEntry) {
  HolidayTable table{};
  StoreFixedHolidays(table);
  std::set<int> fixed;
  for (const FixedCase& row : kFixedCases) fixed.insert(row.entry);
  ASSERT_EQ(fixed.size(), 61U);
  for (int i = 0; i <= kTableEntries; ++i) {
    if (fixed.count(i) == 0) {
      EXPECT_EQ(EntryText(table[i]), "0/0 (no code)") << "entry " << i;
    }
  }
}

}  // namespace
}  // namespace talact
