/*
 * Maps a stage id to a guide flow through a fixed table and, on a match, raises the event that
 * sets the flow before the one that shows the guide.
 */
#include "game/handle/UserGuideManager.h"

#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/app/AllData.h"
#include "game/handle/HandleKeys.h"
#include "game/model/system_root.h"

namespace handle {
namespace {

struct StageFlow {
  uint32_t stage;
  std::string_view flow;
};

constexpr StageFlow kFlows[] = {
    {103, "2_0"},  {101, "16_0"}, {106, "17_0"}, {104, "6_0"},   {102, "4_0"},  {312, "8_0"},
    {702, "10_0"}, {501, "11_0"}, {603, "12_0"}, {406, "18_0"},  {2301, "19_0"}, {207, "20_0"},
};
constexpr uint32_t kSecondTeamStage = 2301;

}  // namespace

std::optional<std::string_view> UserGuideManager::flowOf(uint32_t stageId, bool hasTB) {
  // Checked before the table because 2301 has a row of its own: with hasTB false it yields
  // nothing, with hasTB true the loop finds "19_0".
  if (stageId == kSecondTeamStage && !hasTB) return std::nullopt;
  for (const auto& row : kFlows)
    if (row.stage == stageId) return row.flow;
  return std::nullopt;
}

void UserGuideManager::callCopyEndUserGuide(uint32_t stageId) {
  const auto flow = flowOf(stageId, app::AllData::getInstance().sys().hasTB());
  if (!flow) return;
  frame::g::event().runEventBridge(keys::kSetGuideFlow, *flow, keys::kLevelList);
  frame::g::event().runEventBridge(keys::kShowGuide);
}

}  // namespace handle
