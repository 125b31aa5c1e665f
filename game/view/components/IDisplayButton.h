#pragma once
// The button contracts through which screens hold every button made by item name ("displayButton",
// "displayIcoButton"). A button is placed by its centre.

#include <cstdint>
#include <string>

#include "engine/value/Function.h"
#include "game/enums/ButtonSkinType.h"

namespace view::components {

class IDisplayButton {
 public:
  virtual ~IDisplayButton() = default;
  // Art by a named kind, with a label and a tooltip.
  virtual void setButton(const std::string& kind, const std::string& languageId, const std::string& tipLanguageId = "") = 0;
  // Art by a skin id, with a label (its first "%s" filled by languageArg) and a tooltip.
  virtual void setButtonByType(int32_t skinType, const std::string& languageId, const std::string& tipLanguageId = "",
                               const std::string& languageArg = "") = 0;
  // Every call replaces all three callbacks.
  virtual void mouseListener(rt::Function click = {}, rt::Function down = {}, rt::Function up = {}) = 0;
  virtual bool enabled() const = 0;
  virtual void setEnabled(bool value) = 0;
  virtual void setSkin(int32_t skinType) = 0;
  // An empty down or disabled path takes the up path.
  virtual void setSkinbyPath(const std::string& up, const std::string& down = "", const std::string& disabled = "") = 0;
  virtual void dispose() = 0;
  virtual void setTextPosition(int32_t x, int32_t y) = 0;
};

class IDisplayIcoButton : public virtual IDisplayButton {
 public:
  virtual void setText(const std::string& languageId, int32_t skinType = enums::ButtonSkinType::GREEN_4) = 0;
  virtual void setIco(const std::string& url) = 0;
  virtual void setNum(const std::string& languageId, int32_t n) = 0;
  virtual void setSmallText(const std::string& languageId, const std::string& arg) = 0;
  virtual void setIcoPosition(double x, double y) = 0;
  virtual void setNumPosition(double x, double y) = 0;
  virtual void hideNum() = 0;
  virtual void setNumVisible(bool value) = 0;
  virtual void setIcoVisible(bool value) = 0;
};

}  // namespace view::components
