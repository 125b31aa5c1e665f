// The program started twice in one process: the first leaves nothing behind when it goes, and the
// second reaches the home screen as the first did.

#include "tests/content/ProgramFixture.h"

#include <string>
#include <vector>

#include "frame/g.h"

namespace {

using namespace program_testing;

// One start of the program, whole: set up by start(), torn down on destruction.
struct OneRun : ProgramTest {
  void TestBody() override {}
  using ProgramTest::errors;
  using ProgramTest::homeStanding;
  using ProgramTest::lines_;
  using ProgramTest::named;
  using ProgramTest::requests;
};

TEST(RunningTwiceTest, ASecondStartUpInTheSameProcessReachesTheHomeScreenAsTheFirst) {
  std::vector<std::string> firstRequests;
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE("start " + std::to_string(run + 1));
    {
      OneRun program;
      program.homeStanding();
      EXPECT_NE(program.named("team1"), nullptr) << "the home screen stands";
      EXPECT_EQ(program.errors(), "");
      if (run == 0) firstRequests = program.requests();
      else EXPECT_EQ(program.requests(), firstRequests) << "the second start asks what the first asked";
      if (::testing::Test::HasFailure()) {
        std::string log;
        for (const auto& line : program.lines_) log += line + "\n";
        ADD_FAILURE() << "log of this start:\n" << log;
        return;
      }
    }
    // The program's parts drop their listeners on the framework as they go; none may make it anew.
    EXPECT_FALSE(frame::g::exists()) << "the framework outlived the program";
  }
}

}  // namespace
