#pragma once
// A settings object published as "allSys" with the root view over it, and a temporary directory holding
// the local store and the key file.

#include <memory>

#include "engine/base/ClassWideState.h"
#include "engine/store/LocalStore.h"
#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "game/model/system/GuideAnchors.h"
#include "game/model/system/SettingsStore.h"
#include "game/model/system_root.h"
#include "tests/engine/fs/TempDirectory.h"
#include "tests/support/FrameTest.h"

namespace model::testing {

class SystemFixture : public frame::testing::FrameTest {
 protected:
  SystemFixture() {
    frame::g::bridge().setObjByName("allSys", tree);
  }
  ~SystemFixture() override { rt::resetClassWideState(); }

  rt::SafePath keyFile() const { return rt::SafePath::under(temp.path(), "keys/settings.key").value(); }
  // A settings store over "TESK" in the temporary directory, as a new run opens it.
  std::unique_ptr<SettingsStore> openStore() const {
    auto local = rt::LocalStore::open("TESK", temp.path()).value();
    return SettingsStore::open(local, keyFile()).value();
  }

  rt::testing::TempDirectory temp;
  std::shared_ptr<rt::Object> tree = rt::Object::create();
  SystemModel sys{tree, "allSys", ""};
};

}  // namespace model::testing
