/*
 * Builds the web site's addresses from one root, the environment variable's value or else the
 * built-in default, with paths appended after any trailing slashes are removed.
 */
#include "core/Config.h"

#include <cstdlib>

namespace config {

std::string SiteRoot() {
  const char* override_root = std::getenv(std::string(kSiteEnvironmentVariable).c_str());
  std::string root = (override_root && *override_root) ? override_root : std::string(kDefaultSite);
  while (!root.empty() && root.back() == '/') root.pop_back();
  return root;
}

std::string HomeAddress() { return SiteRoot() + "/"; }
std::string ProductPageAddress() { return SiteRoot() + std::string(kProductPagePath); }
std::string VersionFileAddress() { return SiteRoot() + std::string(kVersionFilePath); }

}  // namespace config
