// A function key's master password check against a full MASTER.DAT: 50 hashed passwords, every
// one opening the key, the typed one last.
#include <benchmark/benchmark.h>

#include "common/files/MasterFile.h"

namespace {

void BM_MasterCheckFiftyHashes(benchmark::State& state) {
  vant::files::MasterList list;
  list.protection.fill(1);
  for (int k = 1; k <= vant::files::kMasterPasswordLimit; ++k) {
    const auto hash = vant::files::hashMasterPassword("password" + std::to_string(k));
    if (!hash) state.SkipWithError("cannot hash");
    list.passwords.push_back({hash.value_or(""), false, {1, 1, 1, 1, 1, 1, 1, 1}});
  }
  for (auto _ : state) {
    const auto check = vant::files::checkIconPassword(list, 3, "password50");
    if (!check.allowed) state.SkipWithError("the last password did not open the key");
  }
}
BENCHMARK(BM_MasterCheckFiftyHashes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
