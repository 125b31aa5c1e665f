#pragma once
// A framework fixture whose loader talks to a FakeTransport, with a few screen classes compiled in.

#include <memory>

#include "engine/value/ClassRegistry.h"
#include "frame/loader/Load.h"
#include "tests/frame/loader/FakeTransport.h"
#include "tests/support/FrameTest.h"

namespace frame::testing {

class ScreenA : public rt::NativeObject {
  RT_CLASS(ScreenA, rt::NativeObject, "view.home.Index")
};
class ScreenB : public rt::NativeObject {
  RT_CLASS(ScreenB, rt::NativeObject, "view.login.LoginView")
};

class LoaderTest : public FrameTest {
 protected:
  LoaderTest() {
    rt::ClassRegistry::instance().add<ScreenA>();
    rt::ClassRegistry::instance().add<ScreenB>();
    g::loader().setTransportForTesting(transport);
    g::loader().isLog = false;
  }
  ~LoaderTest() override { rt::ClassRegistry::instance().resetForTesting(); }

  std::shared_ptr<FakeTransport> transport = std::make_shared<FakeTransport>();
};

}  // namespace frame::testing
