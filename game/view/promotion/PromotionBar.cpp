/*
 * Shows one promotion row, a banner with a button, for either a local entry or an activity sent by
 * a server. setInfo turns its row into a value object with rowData or activityData, and setRow or
 * setData reads that object back, so the field names must agree in each pair. A server banner
 * comes from the scratch store or is downloaded. address_ names the banner the row wants at
 * present, and fetched compares against it, so changing or clearing address_ is what makes a late
 * download harmless to a reused row.
 */
#include "game/view/promotion/PromotionBar.h"

#include "engine/value/Object.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "game/app/EditionSettings.h"
#include "game/app/InstalledConfig.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/Kit.h"
#include "game/view/promotion/PromotionKeys.h"
#include "lib/http/HTTPBitmapData.h"

namespace view::promotion {

// A client variable that is set but empty counts as unset, and the edition's built-in web host is
// used.
std::string activityBase() {
  auto& s = services();
  if (auto v = s.clientVarText(keys::kVarMainUrl); v && !v->empty()) return *v;
  return app::builtInEndpoint(app::EditionSettings::current().text(app::EditionSettings::kWebHost), "/");
}

std::shared_ptr<PromotionBar> PromotionBar::create() {
  auto p = std::shared_ptr<PromotionBar>(new PromotionBar());
  p->bannerArea_ = rt::Sprite::create();
  p->bannerArea_->setName(std::string(kBannerPart));
  p->banner_ = rt::Bitmap::create();
  p->banner_->setName("banner");
  p->bannerArea_->addChild(p->banner_);
  // A fully transparent rectangle gives the area its full size even while no banner is loaded.
  p->bannerArea_->graphics().beginFill(0, 0);
  p->bannerArea_->graphics().drawRect(0, 0, kWidth, kHeight);
  p->bannerArea_->graphics().endFill();
  p->addChild(p->bannerArea_);
  p->button_ = kit::button(*p, {.name = kButtonPart, .x = kButtonX, .y = kButtonY, .text = keys::kTextOpen,
                                .skin = kit::Skin::YELLOW_1});
  return p;
}

void PromotionBar::bindMembers(rt::ClassBuilder<PromotionBar>& b) {
  b.method("removeHandler", &PromotionBar::removeHandler);
  b.property("y", &PromotionBar::rowY, &PromotionBar::setRowY);
}

std::string_view PromotionBar::keys_open() { return keys::kTextOpen; }

namespace {

// A server's activity brings its own banner and opens its address: no local row is of that kind.
std::string_view bannerOf(RowKind kind) {
  switch (kind) {
    case RowKind::Review: return keys::kPicReview;
    case RowKind::Share: return keys::kPicShare;
    case RowKind::Exam: return keys::kPicExam;
    case RowKind::Server: return {};
  }
  return {};
}

std::string_view labelOf(const LocalRow& row) {
  // Only reviews and shares have a second caption for a finished entry; done changes the caption
  // here, while the greying follows the separate enabled field.
  switch (row.kind) {
    case RowKind::Review: return row.done ? keys::kTextReviewed : keys::kTextReview;
    case RowKind::Share: return row.done ? keys::kTextShared : keys::kTextShare;
    case RowKind::Exam: return keys::kTextExam;
    case RowKind::Server: return keys::kTextOpen;
  }
  return {};
}

}  // namespace

rt::Value PromotionBar::rowData(const LocalRow& row) {
  auto o = rt::Object::create();
  o->set("kind", static_cast<int32_t>(row.kind));
  o->set("id", row.id);
  o->set("banner", std::string(bannerOf(row.kind)));
  o->set("label", std::string(labelOf(row)));
  o->set("enabled", row.enabled);
  return rt::Value(o);
}

rt::Value PromotionBar::activityData(const Activity& a) {
  auto o = rt::Object::create();
  o->set("hd_id", a.id);
  o->set("image_link", a.imageLink);
  o->set("remark", a.remark);
  return rt::Value(o);
}

void PromotionBar::setInfo(const Row& row) {
  if (row.local) setRow(rowData(*row.local));
  else setData(activityData(row.activity));
}

// A value that is not an object leaves the row as it was.
void PromotionBar::setRow(const rt::Value& row) {
  const rt::Object* o = row.asObject();
  if (!o) return;
  kind = static_cast<RowKind>(o->get("kind").toInt32());
  id = o->get("id").toUint32();
  link.clear();
  // Clearing the address as well as the link keeps a download begun for an earlier activity from
  // replacing the local picture set below.
  address_.clear();
  setBg(services().picture(o->get("banner").toString()));
  setBtn(o->get("label").toString(), o->get("enabled").toBoolean());
}

void PromotionBar::setData(const rt::Value& activity) {
  const rt::Object* o = activity.asObject();
  if (!o) return;
  kind = RowKind::Server;
  id = o->get("hd_id").toUint32();
  // A remark that is not a string becomes an empty link, which in turn disables the button.
  setLink(o->get("remark").isString() ? o->get("remark").toString() : std::string());
  // An activity without an address has nothing to open: its button is greyed.
  setBtn(keys::kTextOpen, !link.empty());
  const auto address = rules::bannerAddress(activityBase(), o->get("image_link").toString());
  // The old banner goes at once, so a reused row does not show another activity's picture while
  // its own loads or when its address is refused.
  setBg(nullptr);
  // Set before the check, so a refused address also leaves address_ empty and pending downloads no
  // longer match.
  address_ = address.value_or("");
  if (!address) {
    log(frame::LogType::_Warning, std::string(keys::kLogBadBanner) + o->get("image_link").toString(), frame::LogSource(this));
    return;
  }
  // A banner already stored under this address is shown at once, without a download.
  if (auto stored = services().scratchPicture(address_)) {
    setBg(stored);
    return;
  }
  fetchBanner();
}

void PromotionBar::fetchBanner() {
  // Copied because address_ may change while the download runs, and the picture must be stored
  // under the address it came from.
  const std::string address = address_;
  // The download keeps itself alive until it ends; the row is only told when it still shows that banner.
  auto take = tap(&PromotionBar::fetched);
  lib::HTTPBitmapData::create(address, rt::makeFunction([take, address](lib::HTTPBitmapData& r) {
                                // A failed download stores nothing, so the row stays without a
                                // banner and a later setData for the same address tries again.
                                if (!r.bitmapData) return;
                                // Stored before the row is told and whether or not it still wants
                                // it, so the next row with this address is spared the download.
                                services().storeScratchPicture(address, r.bitmapData);
                                take(address, r.bitmapData);
                              }));
}

// If the row asked for banner A and was then given B, the arrival of A finds B in address_ and
// changes nothing.
void PromotionBar::fetched(const std::string& address, const std::shared_ptr<rt::BitmapData>& picture) {
  if (address_ == address) setBg(picture);
}

void PromotionBar::setBg(const std::shared_ptr<rt::BitmapData>& picture) {
  banner_->setBitmapData(picture);
  // The size is set after each new picture, to stretch it to the row whatever its own size; with
  // no picture there is nothing to scale.
  if (picture) {
    banner_->setWidth(kWidth);
    banner_->setHeight(kHeight);
  }
}

void PromotionBar::setBtn(std::string_view languageId, bool enabled) {
  label_ = std::string(languageId);
  button_->setButtonByType(kit::Skin::YELLOW_1, label_);
  button_->setEnabled(enabled);
  button_->setVisible(true);
  // Added only when it is not already a child, so repeated updates leave the child order alone.
  if (button_->parent().get() != this) addChild(button_);
}

// Empties the row for reuse; with address_ cleared, a download still running can fill the store
// but no longer this row.
void PromotionBar::removeHandler() {
  banner_->setBitmapData(nullptr);
  address_.clear();
  link.clear();
  id = 0;
}

}  // namespace view::promotion
