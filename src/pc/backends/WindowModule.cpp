#include "pc/backends/WindowModule.h"

#include <dlfcn.h>

#include <filesystem>

namespace vant::pc {
namespace {

constexpr const char* kModuleName = "vant-sdl.so";

#ifndef VANT_MODULE_DIR
#define VANT_MODULE_DIR "../lib/vant"
#endif

// Beside the program in its build folder; in an installation under the prefix's library
// folder. The real path counts: a link to vant elsewhere still finds its module.
void* loadModule(std::string& problem) {
  std::error_code ec;
  const auto folder = std::filesystem::canonical("/proc/self/exe", ec).parent_path();
  std::string places;
  if (!ec) {
    for (const auto& candidate :
         {folder / kModuleName, (folder / VANT_MODULE_DIR / kModuleName).lexically_normal()}) {
      if (void* module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL)) return module;
      if (std::filesystem::exists(candidate, ec)) {
        // There but unloadable (a missing library): its own reason says the most.
        problem = dlerror();
        return nullptr;
      }
      places += (places.empty() ? "" : " or ") + candidate.string();
    }
  }
  if (void* module = dlopen(kModuleName, RTLD_NOW | RTLD_LOCAL)) return module;
  problem =
      places.empty() ? std::string(dlerror()) : "no " + std::string(kModuleName) + " at " + places;
  return nullptr;
}

}  // namespace

std::unique_ptr<Backend> openWindowBackend(std::string& error) {
  std::string problem;
  // The module stays loaded until the process ends: the backend's code lives in it.
  void* module = loadModule(problem);
  if (!module) {
    error = "cannot load the window module: " + problem;
    return nullptr;
  }
  using Open = Backend* (*)(std::string*);
  const auto open = reinterpret_cast<Open>(dlsym(module, "vantOpenSdlBackend"));
  if (!open) {
    error = std::string("the window module ") + kModuleName + " has no entry point";
    return nullptr;
  }
  return std::unique_ptr<Backend>(open(&error));
}

}  // namespace vant::pc
