#pragma once
// g::language(): language packs and text binding. The manager itself belongs to the UI layer above the
// framework (it draws texts into bitmaps), which installs it at start-up (ui::installLanguage); the
// framework only holds it. Until then getString answers "" and logs once.
//
// EXAMPLE:
//   std::string title = g::language().getString("title_shop", level);
//   ui::language().setBitmapField(field, "title_shop");   // the full manager, from the UI layer up

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value/Value.h"

namespace frame {

class MuroFrame;

// What the UI layer provides.
class LanguageService {
 public:
  virtual ~LanguageService() = default;
  virtual std::string getString(std::string_view id, const std::vector<rt::Value>& values) = 0;
};

class LanguageManage {
 public:
  explicit LanguageManage(MuroFrame& frame) : frame_(frame) {}

  MuroFrame& frame() { return frame_; }

  void install(std::shared_ptr<LanguageService> service) { service_ = std::move(service); }
  bool installed() const { return service_ != nullptr; }
  LanguageService* service() const { return service_.get(); }

  template <typename... Values>
  std::string getString(std::string_view id, const Values&... values) {
    return getStringArr(id, std::vector<rt::Value>{rt::Value(values)...});
  }
  std::string getStringArr(std::string_view id, const std::vector<rt::Value>& values);

 private:
  MuroFrame& frame_;
  std::shared_ptr<LanguageService> service_;
  bool warned_ = false;
};

}  // namespace frame
