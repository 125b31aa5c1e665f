/*
 * Registers two callbacks with the asset loader, each wrapping an asset's bytes in a new node.
 */
#include "lib/file/LoaderFileNodes.h"

#include "frame/g.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/Load.h"
#include "lib/data/CustomByteArray.h"
#include "lib/file/AMFFile.h"
#include "lib/file/AMFFileList.h"

namespace lib {

void installLoaderFileNodes() {
  // Order matters: AMFFile's maker goes first, AMFFileList's second. Both have the same signature,
  // so swapping them would still compile.
  frame::g::loader().asset().asset().setFileNodeMakers(
      [](std::shared_ptr<CustomByteArray> bytes) -> std::shared_ptr<rt::NativeObject> {
        auto node = AMFFile::create();
        node->setByte(std::move(bytes));
        return node;
      },
      [](std::shared_ptr<CustomByteArray> bytes) -> std::shared_ptr<rt::NativeObject> {
        auto node = AMFFileList::create();
        node->setByte(std::move(bytes));
        return node;
      });
}

}  // namespace lib
