#pragma once
// The edition table of the phone build: for each edition key, the adapters its start-up starts, in order,
// with the settings their constructors take and which of them receives the start-up's continuation (or the
// point where the row runs it itself). Every row passes the continuation exactly once; a key not in the
// table gets the default row, which continues at once. The rows are data, built from the groups below.
//
// EXAMPLE:
//   const app::EditionRow& row = app::editionRow("and_ko_kr_tstore");
//   for (const auto& start : row.starts) ...

#include <string>
#include <string_view>
#include <vector>

namespace app {

struct EditionStart {
  enum class What {
    Adapter,           // create `kind` with `args`, call init (with the continuation when `continues`)
    Tracker,           // a partner tracker into httpLib, init without continuation
    Continue,          // the row runs the continuation itself here
    RemoveExitPrompt,  // drop the Android back-key exit prompt
  };
  What what = What::Adapter;
  std::string kind;
  // Names of the edition settings the constructor takes, in order.
  std::vector<std::string> args;
  bool continues = false;
};

struct EditionRow {
  std::string key;
  std::string group;
  std::vector<EditionStart> starts;
};

// Every row of the table, group by group.
const std::vector<EditionRow>& editionTable();
// The row of `key`, or the default row.
const EditionRow& editionRow(std::string_view key);
const EditionRow& defaultEditionRow();

}  // namespace app
