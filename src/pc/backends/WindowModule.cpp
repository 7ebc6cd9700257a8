#include "pc/backends/WindowModule.h"

#include <dlfcn.h>

#include <filesystem>

namespace vant::pc {

std::unique_ptr<Backend> openWindowBackend(std::string& error) {
  std::error_code ec;
  const auto beside =
      std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "vant-sdl.so";
  // The module stays loaded until the process ends: the backend's code lives in it.
  void* module = dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) module = dlopen("vant-sdl.so", RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    error = std::string("cannot load the window module: ") + dlerror();
    return nullptr;
  }
  using Open = Backend* (*)(std::string*);
  const auto open = reinterpret_cast<Open>(dlsym(module, "vantOpenSdlBackend"));
  if (!open) {
    error = "the window module vant-sdl.so has no entry point";
    return nullptr;
  }
  return std::unique_ptr<Backend>(open(&error));
}

}  // namespace vant::pc
