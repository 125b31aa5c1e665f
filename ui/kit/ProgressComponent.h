#pragma once
// ProgressComponent: a progress component with its typed options object `config`.

#include "ui/kit/ProgressBase.h"

namespace ui {

template <typename Vars>
class ProgressComponent : public ProgressBase {
 public:
  Vars config;
  std::shared_ptr<rt::Object> configVars() const override { return config.vars(); }

 protected:
  VarsMinLoading& progressConfig() override { return config; }
};

}  // namespace ui
