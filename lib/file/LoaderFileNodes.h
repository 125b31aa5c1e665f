#pragma once
// Gives the framework's asset loader (g::loader(), below this layer) the data-file nodes it hands out by
// name: AMFFile and AMFFileList over an asset's bytes. Start-up calls it once.

namespace lib {

void installLoaderFileNodes();

}  // namespace lib
