// The start-up with the real adapters installed: every row of the edition table makes its adapters from
// the table of kinds and continues exactly once, over the default stand-in SDKs; a kind nobody
// registered stays the shell's stand-in; the stand-ins' script book comes from the edition settings.

#include <gtest/gtest.h>

#include <fstream>

#include "game/ane/ANE_AND_TStore.h"
#include "game/ane/ANE_Distriqt_AppBilling.h"
#include "game/ane/ANE_IOS_APP.h"
#include "game/ane/AdapterMakers.h"
#include "game/ane/ChangBa.h"
#include "game/ane/andstore/ANE_AND_91.h"
#include "game/app/EditionTable.h"
#include "game/app/MainFrameMobile.h"
#include "tests/game/ane/AneFixture.h"

namespace ane {
namespace {

using testing::AneTest;

// Runs the edition table and the adapter factory after installAdapters() has put the real makers
// in place. Each adapter is created by its kind, started with a counting continuation and given
// manual time to answer. Casts to the concrete classes then show which maker was used.
class EditionAdaptersTest : public AneTest {};

TEST_F(EditionAdaptersTest, EveryRowContinuesOnceWithTheRealAdapters) {
  installAdapters();
  for (const auto& row : app::editionTable()) {
    SCOPED_TRACE(row.key);
    int continued = 0;
    std::vector<std::shared_ptr<app::ISpeedANE>> ane;
    std::vector<std::shared_ptr<app::ISpeedHTTP>> http;
    // The lookup passed here answers an empty string for every name, so the rows start without any
    // configured values.
    app::startEditionRow(row, [](const std::string&) { return std::string(); }, [&] { ++continued; }, ane, http);
    advanceWithFrames(2000);
    EXPECT_EQ(continued, 1);
    for (const auto& a : ane) {
      // The kind string alone does not prove which class was made, so the cast checks the type.
      // Rows without these kinds are checked only for their single continuation.
      if (a->kind() == ANE_IOS_APP::kKind) {
        EXPECT_TRUE(std::dynamic_pointer_cast<ANE_IOS_APP>(a));
      }
      if (a->kind() == ANE_Distriqt_AppBilling::kKind) {
        EXPECT_TRUE(std::dynamic_pointer_cast<ANE_Distriqt_AppBilling>(a));
      }
      if (a->kind() == ANE_AND_TStore::kKind) {
        EXPECT_TRUE(std::dynamic_pointer_cast<ANE_AND_TStore>(a));
      }
      if (a->kind() == "ANE_AND_91") {
        EXPECT_TRUE(std::dynamic_pointer_cast<ANE_AND_91>(a)) << "a store adapter, not the shell's stand-in";
      }
    }
    for (const auto& h : http) EXPECT_TRUE(std::dynamic_pointer_cast<ChangBa>(h));
  }
}

TEST_F(EditionAdaptersTest, TheScriptBookNamedByTheEditionSettingsDrivesTheStandIns) {
  // The temporary stream closes at the end of the statement, so the book is complete on disk
  // before an adapter reads it.
  std::ofstream(rt::Directories::current().application / "sdk_scripts.json")
      << R"({"billing": {"answers": {"setup": {"outcome": "never"}}}})";
  app::EditionSettings::current().set("sdk.scripts", rt::Value("sdk_scripts.json"));
  installAdapters();
  int continued = 0;
  auto billing = app::makeAdapter(ANE_Distriqt_AppBilling::kKind, {{"billing.key.id_id", ""}});
  billing->init([&] { ++continued; });
  advanceWithFrames(59000);
  EXPECT_EQ(continued, 0) << "the script says the set-up never answers";
  // This brings the total to 61000 ms, past the limit that continues the start-up without an
  // answer.
  advanceWithFrames(2000);
  EXPECT_EQ(continued, 1);

  expectErrorLine("SDK脚本无法读取");
  // The book is damaged after installAdapters(), so the error line appears only if it is read
  // again when an adapter is made.
  std::ofstream(rt::Directories::current().application / "sdk_scripts.json", std::ios::trunc) << "{";
  auto again = app::makeAdapter(ANE_IOS_APP::kKind, {});
  ASSERT_TRUE(std::dynamic_pointer_cast<ANE_IOS_APP>(again)) << "a damaged book gives default stand-ins";
}

}  // namespace
}  // namespace ane
