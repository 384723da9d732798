// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output_targets.h"

#include <climits>
#include <cstdlib>
#include <utility>

#include <sys/stat.h>

#include "cli/quoted_text.h"

namespace brevanto::cli {

namespace {

using FileIdentity = std::pair<dev_t, ino_t>;

// The device and inode numbers together tell one file from another, whatever name led to it. A
// descriptor that fstat refuses, such as a closed one, gives nullopt.
std::optional<FileIdentity> IdentityOfDescriptor(int descriptor) {
  struct stat file {};
  if (::fstat(descriptor, &file) != 0) return std::nullopt;
  return FileIdentity{file.st_dev, file.st_ino};
}

// stat follows symbolic links, so a link and the file it points to give the same identity.
std::optional<FileIdentity> IdentityOfPath(const std::string& path) {
  struct stat file {};
  if (::stat(path.c_str(), &file) != 0) return std::nullopt;
  return FileIdentity{file.st_dev, file.st_ino};
}

// A path that names no file yet, spelled one way: its folder's real path and its name.
// A folder that cannot be resolved leaves the path as given; writing it will say why.
std::string SpelledOneWay(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // The slash stays with the folder, so "/a.cir" resolves "/" and not an empty path; a bare
  // "a.cir" resolves ".".
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  char* real = ::realpath(folder.c_str(), nullptr);
  if (real == nullptr) return path;
  std::string spelled = std::string(real) + "/" + name;
  // realpath allocates its result with malloc when given a null buffer, so it must be freed here.
  std::free(real);
  return spelled;
}

// Which file a target is, to tell two spellings of one file apart from two files.
struct TargetIdentity {
  std::optional<FileIdentity> file;
  std::string spelled;
  bool operator==(const TargetIdentity& other) const {
    // An existing file never equals one still to be created; the spellings count only when neither
    // exists.
    return file || other.file ? file == other.file : spelled == other.spelled;
  }
};

std::string Spelled(option::Index index) {
  return "--" + std::string(kOptions[index].name);
}

}  // namespace

bool OutputTargets::TakesStandardOutput() const {
  for (const OutputTarget& target : targets) {
    if (target.kind == TargetKind::StandardOutput) return true;
  }
  return false;
}

// Stops at the first clash: targets then holds only the options before it, so error must be looked
// at first.
OutputTargets ResolveOutputTargets(const Plan& plan) {
  OutputTargets resolved;
  const std::optional<FileIdentity> standard_output = IdentityOfDescriptor(1);
  const std::optional<FileIdentity> standard_error = IdentityOfDescriptor(2);
  std::vector<TargetIdentity> identities;
  const std::pair<option::Index, const std::optional<std::string>*> given[] = {
      {option::kSpice, &plan.spice_path},
      {option::kTouchstone, &plan.touchstone_path},
      {option::kSheet, &plan.sheet_path}};
  for (const auto& [index, path] : given) {
    if (!*path) continue;
    OutputTarget target{index, **path};
    TargetIdentity identity;
    if (target.path != "-") {
      identity.file = IdentityOfPath(target.path);
      if (!identity.file) identity.spelled = SpelledOneWay(target.path);
    }
    // Without the test of identity.file, a new file would equal a closed standard output, nullopt
    // against nullopt. Standard output is tried first, so it wins when both streams share one file
    // (2>&1).
    if (target.path == "-" || (identity.file && identity.file == standard_output)) {
      target.kind = TargetKind::StandardOutput;
    } else if (identity.file && identity.file == standard_error) {
      target.kind = TargetKind::StandardError;
    }
    // identities[i] belongs to resolved.targets[i]: both grow together at the end of each pass.
    for (std::size_t i = 0; i < identities.size(); ++i) {
      const OutputTarget& earlier = resolved.targets[i];
      const bool both_out =
          earlier.kind == TargetKind::StandardOutput && target.kind == TargetKind::StandardOutput;
      if (both_out) {
        resolved.error = Spelled(earlier.option) + " e " + Spelled(index) +
                         " scrivono entrambe su standard output: solo un file può andarci";
        return resolved;
      }
      // "-" is left out because its identity stays empty. Two paths to standard error's file are
      // refused here, as they share an identity.
      if (target.path != "-" && earlier.path != "-" && identities[i] == identity) {
        resolved.error = Spelled(earlier.option) + " e " + Spelled(index) +
                         " nominano lo stesso file " + Quoted(target.path);
        return resolved;
      }
    }
    if (plan.json && target.kind == TargetKind::StandardOutput) {
      resolved.error = "--json e " + Spelled(index) +
                       " scrivono entrambe su standard output: scegli un altro file per " +
                       Spelled(index);
      return resolved;
    }
    identities.push_back(identity);
    resolved.targets.push_back(std::move(target));
  }
  return resolved;
}

}  // namespace brevanto::cli
