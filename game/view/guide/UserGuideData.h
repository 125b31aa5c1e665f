#pragma once
// The tutorial's twenty flows, built into the program: each flow is an ordered list of steps, each step
// naming the screen or pop-up on which it is shown. A flow standing at step N-1 waits for the screen of
// step N; the overlay moves it on when that screen opens.
//
// EXAMPLE:
//   auto step = UserGuideData::lookUp("1_4", "");  // flow 1, step 4, awaits "view_gameFormation"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace view::guide {

struct GuideStep {
  int32_t index = 0;
  std::string_view msg;
};
struct GuideFlow {
  int32_t id = 0;
  std::string_view name;
  std::vector<GuideStep> arr;
};

// Where a step key leaves a flow: its id, its step and the view it waits for ("" for none).
struct GuideLookUp {
  int32_t flow = 0;
  int32_t step = 0;
  std::string awaited;
  bool operator==(const GuideLookUp&) const = default;
};

class UserGuideData {
 public:
  static const std::vector<GuideFlow>& allGuideData();
  // "flow_step" and an optional view: a view given wins over the table.
  static GuideLookUp lookUp(std::string_view key, std::string_view view);
};

}  // namespace view::guide
