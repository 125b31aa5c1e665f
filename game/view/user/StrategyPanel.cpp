/*
 * Fetches a JSON list of articles, shows it as rows and opens a tapped article in a second panel.
 * StrategyPanel keeps articles_ across showings, and the request is made when it is empty and an
 * address exists; onGetMessageComplete() fills it and updateView() puts it into the list. onRow()
 * closes the list panel, switches module and sends the article as an event, which
 * StrategyContentPanel hears in myMethord(). That order matters, since the listener is registered
 * when the content panel is made.
 */
#include "game/view/user/StrategyPanel.h"

#include <algorithm>
#include <string>

#include "engine/display/Graphics.h"
#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "frame/time/TimeObj.h"
#include "game/control/Scene.h"
#include "game/model/system_edition.h"
#include "game/view/Lang.h"
#include "game/view/PanelBanner.h"
#include "game/view/components/Kit.h"
#include "game/view/user/UserKeys.h"
#include "game/model/rules/UserRules.h"
#include "game/model/rules/WebReplies.h"
#include "lib/http/HTTPBase.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/language/LanguageManage.h"

namespace view::user {

namespace rules = model::rules::user;
namespace {

constexpr double kWidth = 640, kTitleY = 8, kBackX = 66, kBackY = 32, kListLess = 105;
constexpr double kPaneX = 20, kPaneY = 50, kPaneWidth = 605, kPaneLess = 95, kContentWidth = 585;

std::string text(const rt::Value& v, std::string_view key) {
  const rt::Object* o = v.asObject();
  // A missing key, a value that is no string or an article that is no object gives "", so a
  // numeric title shows as empty.
  const rt::Value m = o ? o->get(key) : rt::Value();
  return m.isString() ? m.toString() : std::string();
}

}  // namespace

StrategyComponent::StrategyComponent() { skinAlignCenter = false; }

void StrategyComponent::onCreated() {
  ComponentBar::onCreated();
  setMouseChildren(false);
  setSkinbyPath(std::string(keys::kArtRow), std::string(keys::kArtRow), std::string(keys::kArtRow));
}

void StrategyComponent::bindMembers(rt::ClassBuilder<StrategyComponent>& b) {
  b.method("updateView", &StrategyComponent::updateView);
  b.property("y", &StrategyComponent::rowY, &StrategyComponent::setRowY);
  b.method("removeHandler", &StrategyComponent::removeHandler);
}

void StrategyComponent::updateView(const rt::Value& article) {
  data_ = article;
  emptyBag();  // a cell may be filled again without a release between
  // kWidth and kHeight are the row's own 610 and 115 here, not the file's 640, because class scope
  // is searched first: x is 305 and y is 57.5 - 15 - 14 = 28.5.
  shown(title_, kit::label(*this, {.name = "title", .x = kWidth / 2, .y = kHeight / 2 - 15 - 14,
                                   .text = keys::kTextGuideRow, .values = {rt::Value(text(article, "title"))},
                                   .centred = true}));
}

void StrategyComponent::removeHandler() {
  data_ = rt::Value();
}

std::shared_ptr<StrategyPanel> StrategyPanel::create() {
  auto p = std::shared_ptr<StrategyPanel>(new StrategyPanel());
  p->setBannerType(PanelBanner::ONE);
  p->setShowMiddleBg(true);
  return p;
}

StrategyPanel::StrategyPanel() = default;

void StrategyPanel::doReturn() {
  scene::closeWindow(shared_from_this());
  scene::switchModule(keys::kItemMore);
}

void StrategyPanel::moduleAddStage() {
  titleOnBanner(shown(kit::label(*this, {.name = "title", .x = kWidth / 2, .y = kTitleY, .text = keys::kTextGuideTitle, .centred = true})));
  // The list starts without rows; updateView() fills it, at once from kept articles or later when
  // the reply comes.
  shown(list_, kit::list<StrategyComponent>(
                   *this, {.name = "guides",
                           .rect = {kListX, kListY, StrategyComponent::kWidth,
                                    std::max(0.0, services().settings().heightCenter() - kListLess)},
                           .rowHeight = StrategyComponent::kHeight,
                           .onRow = tap(&StrategyPanel::onRow)}));
  // The back arrow stands over the list's top corner: a tap on any of its picture goes back, a tap on the
  // first row beside or under it opens the row.
  shown(kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                            .onTap = tap(&StrategyPanel::doReturn)}));
  url = services().settings().webMessage().guide_url();
  // An edition without a guide server has nothing to ask.
  if (articles_.empty() && !url.empty()) {
    // Opened before the request; both onGetMessageComplete() and onGetMessageFailed() close it.
    frame::g::event().runEventBridge(keys::kOpenWaiting, std::string(" "), 0, false);
    frame::g::mlog("已经向 " + url +
                   "发送请求攻略列表, 攻略列表如果没获取到,会在下次打开界面时判断数据是否存在,决定是否重新获取");
    auto query = rt::Object::create();
    lib::HTTPBase::create(url, tap(&StrategyPanel::onFetched), false, query, false, true,
                          tap(&StrategyPanel::onGetMessageFailed));
  }
  // Does nothing while the reply is pending and articles_ is empty.
  updateView();
}

void StrategyPanel::moduleDelStage() {
  // articles_ is left alone, which lets the next showing skip the request.
  ui::language().bitmapFieldClear(std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this()));
}

void StrategyPanel::updateView() {
  if (articles_.empty() || !list_) return;
  kit::fill(list_, articles_, &StrategyComponent::updateView);
}

void StrategyPanel::onFetched(const rt::Value& reply) {
  if (auto* r = reply.asNative<lib::HTTPBase>()) onGetMessageComplete(r->data);
}

void StrategyPanel::onGetMessageComplete(const std::string& body) {
  // Closed before the body is looked at, so an empty or unreadable reply can't leave the waiting
  // display open.
  frame::g::event().runEventBridge(keys::kCloseWaiting);
  if (body.empty()) {
    log(frame::LogType::_ErrorLog, std::string(keys::kLogGuideEmpty));
    return;
  }
  // Parsed first, so pretty-printed JSON reads; line breaks inside the texts become "<br>" afterwards.
  articles_.clear();
  // Entries that are no objects are skipped: an object, a 5 and an object give two articles. A
  // body that doesn't parse, or is no array, leaves articles_ empty, and the next showing asks
  // again.
  if (auto parsed = model::rules::parseWithBreaks(body))
    if (const rt::Array* list = parsed->asArray())
      for (size_t i = 0; i < list->size(); ++i)
        if (list->get(i).asObject()) articles_.push_back(list->get(i));
  frame::g::mlog("获取了 " + std::to_string(articles_.size()) + " 条攻略");
  updateView();
}

void StrategyPanel::onGetMessageFailed() {
  frame::g::event().runEventBridge(keys::kCloseWaiting);
  frame::g::mlog(std::string(keys::kLogGuideFailed));
}

void StrategyPanel::onRow(const kit::RowTap& tapped) {
  // The rows were filled from articles_, so the tapped row can be looked up in it.
  const rt::Value* picked = kit::clicked(articles_, tapped);
  if (!picked) return;
  // A copy, because picked points into this panel's articles_ and the panel may go once its window
  // is closed; nothing after closeWindow() touches a member.
  const rt::Value article = *picked;
  scene::closeWindow(sharedAs(this));
  scene::switchModule(keys::kItemStrategyContent);
  frame::g::event().runEventBridge(std::string(keys::kStrategyEvent), article);
}

std::shared_ptr<StrategyContentPanel> StrategyContentPanel::create() {
  auto p = std::shared_ptr<StrategyContentPanel>(new StrategyContentPanel());
  p->setBannerType(PanelBanner::ONE);
  p->setShowMiddleBg(true);
  // From its making, so an article handed over right after the module switch is not lost.
  frame::g::event()
      .addEventBridge(rt::Value(std::static_pointer_cast<rt::NativeObject>(p)), std::string(keys::kStrategyEvent),
                      p->tap(&StrategyContentPanel::myMethord))
      .release();
  return p;
}

StrategyContentPanel::StrategyContentPanel() = default;

void StrategyContentPanel::moduleInit() {
  kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                      .onTap = tap(&StrategyContentPanel::doReturn)});
}

void StrategyContentPanel::doReturn() {
  scene::closeWindow(shared_from_this());
  scene::switchModule(keys::kItemStrategy);
}

void StrategyContentPanel::myMethord(const rt::Value& article) {
  // The pane and its holder are made together on the first article; later ones reuse them and make
  // the title and text anew.
  if (!pane_) {
    holder_ = rt::Sprite::create();
    holder_->setName("article");
    shown(pane_, kit::pane(*this, {.name = "articlePane", .x = kPaneX, .y = kPaneY, .w = kPaneWidth,
                                   .h = std::max(0.0, services().settings().heightCenter() - kPaneLess),
                                   .content = holder_}));
  }
  data_ = article;
  shown(title_, kit::label(*this, {.name = "title", .x = kWidth / 2, .y = kTitleY, .text = keys::kTextGuideArticleTitle,
                                   .values = {rt::Value(text(article, "title"))}, .centred = true}));
  shown(content_, kit::field(*holder_, {.name = "content", .w = kContentWidth, .h = 20, .wrap = true}));
  // Set before the text, because it acts on HTML assigned afterwards.
  content_->setCondenseWhite(true);
  content_->setTextColor(0xFFFFFF);
  // Given as HTML, since the parsing turned line breaks inside the texts into break tags.
  content_->setHtmlText(lang(keys::kTextGuideArticle, {rt::Value(text(article, "content"))}));
  // The width is fixed at 585 and the text wraps, so the height of 20 was a start value: 300 of
  // text makes it 308.
  content_->setHeight(content_->textHeight() + 8);
  // Comes last so that the pane works with the field's final height.
  kit::refill(pane_, holder_);
}

void StrategyContentPanel::moduleDelStage() {
  holder_.reset();
  ui::language().bitmapFieldClear(std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this()));
}

}  // namespace view::user
