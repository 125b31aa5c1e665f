/*
 * Holds a skin's option object, which a null reload leaves in place, and lets go of it once in
 * destroy().
 */
#include "ui/kit/SkinSprite.h"

#include "ui/kit/ComponentSprite.h"
#include "ui/kit/VarsBase.h"

namespace ui {

void SkinSprite::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  component_.reset();
  stageRect_ = {};
  vars_.reset();
}

void SkinSprite::reLoadConfig(std::shared_ptr<rt::Object> vars) {
  if (vars) vars_ = std::move(vars);
}

bool SkinSprite::optionTrue(std::string_view key) const { return optionIsTrue(vars_.get(), key); }

}  // namespace ui
