#include "game/view/user/StrategyPanel.h"

#include <algorithm>
#include <string>

#include "engine/display/Graphics.h"
#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "frame/time/TimeObj.h"
#include "game/control/Scene.h"
#include "game/model/system_edition.h"
#include "game/view/PanelBanner.h"
#include "game/view/components/Kit.h"
#include "game/view/user/UserKeys.h"
#include "game/view/user/UserRules.h"
#include "lib/http/HTTPBase.h"
#include "lib/tool/ClassParameter.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/CellClass.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/kit/ScrollPaneContentEvent.h"
#include "ui/language/LanguageManage.h"

namespace view::user {
namespace {

constexpr double kWidth = 640, kTitleY = 8, kBackX = 66, kBackY = 32, kListLess = 105;
constexpr double kPaneX = 20, kPaneY = 50, kPaneWidth = 605, kPaneLess = 95, kContentWidth = 585;

std::string text(const rt::Value& v, std::string_view key) {
  const rt::Object* o = v.asObject();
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
  kit::drop(title_);
  title_ = kit::label(*this, {.name = "title", .x = kWidth / 2, .y = kHeight / 2 - 15 - 14, .text = keys::kTextGuideRow,
                              .values = {rt::Value(text(article, "title"))}, .centred = true});
}

void StrategyComponent::removeHandler() {
  kit::drop(title_);
  data_ = rt::Value();
}

std::shared_ptr<StrategyPanel> StrategyPanel::create() {
  auto p = std::shared_ptr<StrategyPanel>(new StrategyPanel());
  p->setBannerType(PanelBanner::ONE);
  p->setShowMiddleBg(true);
  return p;
}

StrategyPanel::StrategyPanel() = default;

void StrategyPanel::moduleInit() {
  std::weak_ptr<StrategyPanel> weak = sharedAs(this);
  back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                              .onTap = [weak] {
                                auto s = weak.lock();
                                if (!s) return;
                                scene::closeWindow(s);
                                scene::switchModule(keys::kItemMore);
                              }});
}

void StrategyPanel::moduleAddStage() {
  kit::drop(title_);
  title_ = kit::label(*this, {.name = "title", .x = kWidth / 2, .y = kTitleY, .text = keys::kTextGuideTitle, .centred = true});
  if (!list_) {
    list_ = kit::pane(*this, {.name = "guides", .x = kListX, .y = kListY, .w = StrategyComponent::kWidth,
                              .h = std::max(0.0, services().settings().heightCenter() - kListLess)});
    list_->fastSetContent(ui::CellClass::of<StrategyComponent>(), static_cast<uint32_t>(StrategyComponent::kWidth),
                          static_cast<uint32_t>(StrategyComponent::kHeight), "removeHandler", true, true, true);
  }
  listen(list_, ui::ScrollPaneContentEvent::Click, &StrategyPanel::onPanelClick);
  url = services().settings().webMessage().guide_url();
  // An edition without a guide server has nothing to ask.
  if (articles_.empty() && !url.empty()) {
    frame::g::event().runEventBridge(keys::kOpenWaiting, std::string(" "), 0, false);
    frame::g::mlog("已经向 " + url +
                   "发送请求攻略列表, 攻略列表如果没获取到,会在下次打开界面时判断数据是否存在,决定是否重新获取");
    std::weak_ptr<StrategyPanel> weak = sharedAs(this);
    auto query = rt::Object::create();
    lib::HTTPBase::create(
        url,
        rt::makeFunction([weak](lib::HTTPBase& r) {
          if (auto s = weak.lock()) s->onGetMessageComplete(r.data);
        }),
        false, query, false, true, rt::makeFunction([weak](rt::Args) {
          if (auto s = weak.lock()) s->onGetMessageFailed();
        }));
  }
  updateView();
}

void StrategyPanel::moduleDelStage() {
  ui::language().bitmapFieldClear(std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this()));
  kit::drop(list_);
  kit::drop(title_);
}

void StrategyPanel::updateView() {
  if (articles_.empty() || !list_) return;
  list_->removeAllContent();
  list_->reLoadConfig();
  std::vector<ui::ScrollPaneContent::Row> cells;
  for (size_t i = 0; i < articles_.size(); ++i) {
    auto cell = lib::ClassParameter::create();
    cell->push("updateView", articles_[i]);
    cell->push("y", static_cast<double>(i) * StrategyComponent::kHeight);
    cells.push_back(std::move(cell));
  }
  list_->fastAddListContent(cells);
  list_->reLoadConfig();
}

void StrategyPanel::onGetMessageComplete(const std::string& body) {
  frame::g::event().runEventBridge(keys::kCloseWaiting);
  if (body.empty()) {
    frame::g::log().pushLog(frame::LogSource(), frame::LogType::_ErrorLog, std::string(keys::kLogGuideEmpty));
    return;
  }
  // Parsed first, so pretty-printed JSON reads; line breaks inside the texts become "<br>" afterwards.
  articles_.clear();
  if (auto parsed = parseWithBreaks(body))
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

std::vector<std::shared_ptr<StrategyComponent>> StrategyPanel::rows() const {
  std::vector<std::shared_ptr<StrategyComponent>> out;
  if (!list_) return out;
  for (const auto& cell : list_->getAllContent())
    if (auto row = std::dynamic_pointer_cast<StrategyComponent>(cell); row && row->parent()) out.push_back(row);
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });
  return out;
}

void StrategyPanel::onPanelClick(const rt::Value& value) {
  auto event = value.nativeRef<ui::ScrollPaneContentEvent>();
  if (!event) return;
  auto row = std::dynamic_pointer_cast<StrategyComponent>(event->mouseDisplay);
  if (!row || row->data().isNullish()) return;
  const rt::Value article = row->data();
  scene::closeWindow(sharedAs(this));
  scene::switchModule(keys::kItemStrategyContent);
  frame::g::event().runEventBridge(std::string(keys::kStrategyEvent), article);
}

std::shared_ptr<StrategyContentPanel> StrategyContentPanel::create() {
  auto p = std::shared_ptr<StrategyContentPanel>(new StrategyContentPanel());
  p->setBannerType(PanelBanner::ONE);
  p->setShowMiddleBg(true);
  // From its making, so an article handed over right after the module switch is not lost.
  std::weak_ptr<StrategyContentPanel> weak = p;
  frame::g::event()
      .addEventBridge(rt::Value(std::static_pointer_cast<rt::NativeObject>(p)), std::string(keys::kStrategyEvent),
                      rt::makeFunction([weak](rt::Args a) {
                        if (auto s = weak.lock(); s && !a.empty()) s->myMethord(a[0]);
                      }))
      .release();
  return p;
}

StrategyContentPanel::StrategyContentPanel() = default;

void StrategyContentPanel::moduleInit() {
  std::weak_ptr<StrategyContentPanel> weak = sharedAs(this);
  back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                              .onTap = [weak] {
                                auto s = weak.lock();
                                if (!s) return;
                                scene::closeWindow(s);
                                scene::switchModule(keys::kItemStrategy);
                              }});
}

void StrategyContentPanel::myMethord(const rt::Value& article) {
  kit::drop(title_);
  kit::drop(content_);
  if (!pane_) {
    holder_ = rt::Sprite::create();
    holder_->setName("article");
    pane_ = kit::pane(*this, {.name = "articlePane", .x = kPaneX, .y = kPaneY, .w = kPaneWidth,
                              .h = std::max(0.0, services().settings().heightCenter() - kPaneLess), .content = holder_});
  }
  data_ = article;
  title_ = kit::label(*this, {.name = "title", .x = kWidth / 2, .y = kTitleY, .text = keys::kTextGuideArticleTitle,
                              .values = {rt::Value(text(article, "title"))}, .centred = true});
  content_ = kit::field(*holder_, {.name = "content", .w = kContentWidth, .h = 20, .wrap = true});
  content_->setCondenseWhite(true);
  content_->setTextColor(0xFFFFFF);
  content_->setHtmlText(ui::language().getString(keys::kTextGuideArticle, {rt::Value(text(article, "content"))}));
  content_->setHeight(content_->textHeight() + 8);
  kit::refill(pane_, holder_);
}

void StrategyContentPanel::moduleDelStage() {
  kit::drop(title_);
  kit::drop(content_);
  kit::drop(pane_);
  holder_.reset();
  ui::language().bitmapFieldClear(std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this()));
}

}  // namespace view::user
