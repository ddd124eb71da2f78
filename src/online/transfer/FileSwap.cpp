#include "online/transfer/FileSwap.h"

#include <map>
#include <ranges>

#include "platform/Files.h"

namespace QbLib::DataTransfer {
namespace {

namespace fs = std::filesystem;

// The plan holds, for each file, one of these marks, the name and a slash, which no plain name contains.
constexpr char kReplace = '+';
constexpr char kDelete = '-';
constexpr char kSeparator = '/';

fs::path Workspace(const fs::path& root) { return root / "incoming"; }
fs::path PlanFile(const fs::path& root) { return Workspace(root) / "plan"; }
fs::path Staged(const fs::path& root, std::string_view name) {
  return Workspace(root) / (kReplace + std::string(name));
}

// What is bound to fail has to be found before the decision.
bool CanBeReplaced(const fs::path& path) {
  std::error_code ignored;
  const fs::file_type type = fs::symlink_status(path, ignored).type();
  return type == fs::file_type::not_found || type == fs::file_type::regular || type == fs::file_type::symlink;
}

bool Prepare(const fs::path& root, const FilePack& pack) {
  std::error_code ignored;
  fs::create_directories(Workspace(root), ignored);
  std::map<std::string_view, const PackedFile*> lastOfName;
  for (const PackedFile& file : pack) lastOfName[file.name] = &file;

  std::string plan;
  for (const auto& [name, file] : lastOfName) {
    if (!CanBeReplaced(root / name)) return false;
    if (file->content && !platform::WriteFile(Staged(root, name), *file->content)) return false;
    plan += (file->content ? kReplace : kDelete) + file->name + kSeparator;
  }
  return platform::WriteFile(PlanFile(root), platform::AsBytes(plan));
}

// It can be repeated: a file that is no longer staged is already in place.
bool CarryOut(const fs::path& root, std::string_view step) {
  const std::string_view name = step.substr(1);
  if (!platform::IsPlainFileName(name)) return true;
  if (step.front() == kDelete) return platform::RemoveFile(root / name);
  return !platform::FileExists(Staged(root, name)) || platform::RenameFile(Staged(root, name), root / name);
}

}  // namespace

SwapResult SwapFiles(const fs::path& root, const FilePack& pack) {
  if (!FinishSwap(root)) return SwapResult::Unfinished;
  const bool decided = Prepare(root, pack);
  const bool finished = FinishSwap(root);
  if (!decided) return SwapResult::Refused;
  return finished ? SwapResult::Done : SwapResult::Unfinished;
}

bool FinishSwap(const fs::path& root) {
  std::error_code ignored;
  if (!fs::is_directory(Workspace(root), ignored)) return true;
  const platform::ReadResult plan = platform::ReadFile(PlanFile(root));
  if (plan.status == platform::ReadStatus::Failed) return false;
  for (const auto step : std::views::split(platform::AsText(plan.bytes), kSeparator)) {
    if (!step.empty() && !CarryOut(root, {step.begin(), step.end()})) return false;
  }
  // A plan that stayed would delete files again at the next start.
  if (plan.Found() && !platform::RemoveFile(PlanFile(root))) return false;
  fs::remove_all(Workspace(root), ignored);
  return true;
}

}  // namespace QbLib::DataTransfer
