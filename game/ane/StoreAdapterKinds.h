#pragma once
// Registers the store, union, eWan and social adapters with the adapter table, each over the stand-in of
// its SDK (scripted by the edition's script book). The constructor values come from the edition row's
// arguments and, for values the row does not pass, from the edition settings; every key and secret is a
// setting, empty unless the edition gives one.

namespace ane {

void registerStoreAdapters();

}  // namespace ane
