// Opening the graphics module (host/graphics_module.h) on first need, as the printer module
// is opened on the first OPEN PRINTER.
#include <dlfcn.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "host/graphics_module.h"

namespace tavi {
namespace {

using EntryFunction = GraphicsModule* (*)(bool);

// The places the module may be in, in the order they are tried.
std::vector<std::string> ModulePlaces() {
  std::vector<std::string> places;
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) places.push_back((executable.parent_path() / TAVI_GRAPHICS_MODULE).string());
  if (places.empty() || places.front() != TAVI_GRAPHICS_MODULE_PATH) places.push_back(TAVI_GRAPHICS_MODULE_PATH);
  return places;
}

GraphicsModule* OpenModule() {
  // Linked into the process: the module is there already, with the process's application.
  if (auto entry = reinterpret_cast<EntryFunction>(dlsym(RTLD_DEFAULT, kGraphicsModuleSymbol)))
    return entry(false);
  std::string why;
  for (const std::string& place : ModulePlaces()) {
    // Stays open for the life of the process: surfaces and pictures made by it live as long.
    // Functions are bound on first call, as the executable's own libraries are: binding all
    // of Qt Gui's at once would cost the run that draws a few milliseconds more than before.
    void* module = dlopen(place.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (module == nullptr) {
      why += std::string("\n  ") + dlerror();
      continue;
    }
    if (auto entry = reinterpret_cast<EntryFunction>(dlsym(module, kGraphicsModuleSymbol))) return entry(true);
    why += "\n  " + place + ": no entry " + kGraphicsModuleSymbol;
  }
  std::fprintf(stderr,
               "%s: cannot open the graphics module %s, which drawing, text on the surface, pictures and PNG "
               "output need:%s\n",
               program_invocation_short_name, TAVI_GRAPHICS_MODULE, why.c_str());
  std::fflush(nullptr);
  std::_Exit(kGraphicsModuleMissing);
}

}  // namespace

GraphicsModule& Graphics() {
  static GraphicsModule* const module = OpenModule();
  return *module;
}

}  // namespace tavi
