#pragma once
// MyAllianceMember: the own guild's member screen ("view_MyAllianceMember"): the member tab (the player's
// own row first, then the members by post, a search by user id and the count against the level's maximum)
// and the application tab, which only a post with the join right opens. A tap on a row's action end opens
// the member's details, the application's decision or, on the player's own row, the quitting.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/text/TextField.h"
#include "game/model/read/ReadModel.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/RowTap.h"
#include "game/view/components/SelectGroup.h"
#include "game/view/components/TabBtnComponent.h"

namespace ui {
class BitmapText;
class ScrollPaneContent;
}  // namespace ui

namespace view::alliance {

class MyAllianceMember : public BgViewSprite {
  RT_CLASS(MyAllianceMember, BgViewSprite, "view.alliance.MyAllianceMember")

 public:
  static std::shared_ptr<MyAllianceMember> create();
  static constexpr double kWidth = 640, kListX = 15;

  int contentType() const { return contentType_; }

 protected:
  MyAllianceMember();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void getMember();
  void getApply();
  void setMemContent();
  void setAppContent();
  void resetContent();
  // The members' notice: with the id of the one member promoted or gone, that row alone moves or goes.
  void membersChanged(const rt::Value& id);
  bool changeMember(uint32_t id);
  void showCount();
  void doSearch();
  void setSearchMem(std::optional<uint32_t> id);
  void showSearch(bool on);
  void onRow(const kit::RowTap& tapped);
  void quit();
  void closeQuit();

  int contentType_ = 1;
  std::string hint_;
  int64_t dismissPeriod_ = 0, joinCd_ = 0;
  double listHeight_ = 0;
  std::optional<model::AlliancePositionModel> rights_;
  std::shared_ptr<components::DisplayButton> searchButton_;
  std::shared_ptr<components::SelectGroup> group_;
  std::shared_ptr<components::TabBtnComponent> membersTab_, appsTab_;
  std::shared_ptr<rt::TextField> search_;
  std::shared_ptr<ui::ScrollPaneContent> list_;
  std::shared_ptr<ui::BitmapText> count_;
  // What the list's rows are: a list that shows the members (or the applications) takes a change of a few
  // of them as an edit of those rows.
  enum class Shows { Nothing, Members, Applications, Found };
  Shows shows_ = Shows::Nothing;
  // Of each row: the record it shows (its identity only) and, while the list shows the members, the
  // member's id, post and place in the member list when the rows were drawn (the order of one post's
  // members). A change moves these, not the records.
  struct ShownRow {
    const void* record = nullptr;
    uint32_t id = 0, post = 0, place = 0;
  };
  std::vector<ShownRow> rows_;
  template <typename Bar>
  void showRows(Shows kind, std::vector<ShownRow> rows, const std::vector<rt::Value>& records);
  static std::vector<ShownRow> rowsOf(const std::vector<rt::Value>& records);
  rt::Value quitAlert_;
};

}  // namespace view::alliance
