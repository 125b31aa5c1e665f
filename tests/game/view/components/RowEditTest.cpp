// The edit between two row lists: applied as a list applies it, it gives the new rows, and it touches only
// the rows that changed place or came and went.
#include "game/view/components/RowEdit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace view::kit {
namespace {

std::vector<char> rowsOf(const std::string& s) { return {s.begin(), s.end()}; }

// As the list does: the removed rows out first, then each insertion at its index of the result.
std::string applied(const std::string& before, const RowEdit<char>& edit) {
  std::string rows = before;
  for (size_t i = edit.removed.size(); i-- > 0;) rows.erase(edit.removed[i], 1);
  for (const auto& [at, row] : edit.inserted) rows.insert(at, 1, row);
  return rows;
}

TEST(RowEdit, GivesTheNewRowsAndTouchesOnlyThoseThatChanged) {
  struct Case {
    std::string before, after;
    size_t touched;  // rows removed plus rows inserted
  };
  const std::vector<Case> cases = {
      {"abcdef", "abcdef", 0},
      {"", "abc", 3},
      {"abc", "", 3},
      {"abcdef", "abcxdef", 1},  // one added in the middle
      {"abcdef", "abdef", 1},    // one taken out
      {"abcdef", "bcdefa", 2},   // the first moved to the end
      {"abcdef", "fabcde", 2},   // the last moved to the top
      {"abcdef", "adbcef", 2},   // one moved up past two
      {"abcdef", "abcdeg", 2},   // the last replaced
      {"abcdef", "fedcba", 10},  // turned round: one row stays
      {"abcdef", "xbcdyf", 4},   // two replaced apart
      {"ab", "ba", 2},
  };
  for (const auto& c : cases) {
    const auto edit = rowEdit(rowsOf(c.before), rowsOf(c.after), [](char r) { return r; });
    EXPECT_EQ(applied(c.before, edit), c.after) << c.before << " -> " << c.after;
    EXPECT_EQ(edit.removed.size() + edit.inserted.size(), c.touched) << c.before << " -> " << c.after;
    EXPECT_TRUE(std::is_sorted(edit.removed.begin(), edit.removed.end()));
    for (size_t i = 1; i < edit.inserted.size(); ++i) EXPECT_LT(edit.inserted[i - 1].first, edit.inserted[i].first);
  }
}

}  // namespace
}  // namespace view::kit
