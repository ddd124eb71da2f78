/*
 * Swaps files of a root folder by way of two subfolders. New contents and a proposed plan go into
 * the workspace; renaming the proposal to the plan decides the swap, and FinishSwap carries the
 * plan out and removes the workspace. An undecided stage can instead move to a second folder with
 * a note, and come back through TakeUp. After a crash the disk alone tells how far things went, so
 * both ways of getting a stage run FinishSwap first.
 */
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
fs::path KeptWorkspace(const fs::path& root) { return root / "waiting"; }
fs::path NoteFile(const fs::path& workspace) { return workspace / "note"; }
fs::path PlanFile(const fs::path& root) { return Workspace(root) / "plan"; }
fs::path ProposedPlanFile(const fs::path& root) { return Workspace(root) / "proposal"; }
// The mark keeps staged files apart from the plan, the proposal and the note beside them: a file
// named "plan" waits as "+plan".
fs::path Staged(const fs::path& root, std::string_view name) {
  return Workspace(root) / (kReplace + std::string(name));
}

// What is bound to fail has to be found before the decision.
bool CanBeReplaced(const fs::path& path) {
  std::error_code ignored;
  const fs::file_type type = fs::symlink_status(path, ignored).type();
  return type == fs::file_type::not_found || type == fs::file_type::regular || type == fs::file_type::symlink;
}

platform::WriteResult Prepare(const fs::path& root, const FilePack& pack) {
  std::error_code ignored;
  fs::create_directories(Workspace(root), ignored);
  // Of entries with the same name the last one counts, so that each name gets one staged file and
  // one step. The keys are views into the pack's own strings.
  std::map<std::string_view, const PackedFile*> lastOfName;
  for (const PackedFile& file : pack) lastOfName[file.name] = &file;

  std::string plan;
  for (const auto& [name, file] : lastOfName) {
    if (!CanBeReplaced(root / name)) return platform::WriteResult::Failure(EISDIR);
    if (file->content) {
      if (platform::WriteResult written = platform::WriteFile(Staged(root, name), *file->content); !written) {
        return written;
      }
    }
    // Replacing "a" and deleting "b" gives "+a/-b/".
    plan += (file->content ? kReplace : kDelete) + file->name + kSeparator;
  }
  // Written last, so that a proposal exists only once every content it names is staged.
  return platform::WriteFile(ProposedPlanFile(root), platform::AsBytes(plan));
}

void Drop(const fs::path& root) {
  std::error_code ignored;
  fs::remove_all(Workspace(root), ignored);
}

// It can be repeated: a file that is no longer staged is already in place.
bool CarryOut(const fs::path& root, std::string_view step) {
  const std::string_view name = step.substr(1);
  // Passed over as done, because a false would stop every later FinishSwap at the same step.
  if (!platform::IsPlainFileName(name)) return true;
  if (step.front() == kDelete) return platform::RemoveFile(root / name);
  return !platform::FileExists(Staged(root, name)) || platform::RenameFile(Staged(root, name), root / name);
}

}  // namespace

// The parameter has been moved from, hence this->root throughout the body.
StagedSwap::StagedSwap(fs::path root, const FilePack& pack) : root(std::move(root)) {
  if (!FinishSwap(this->root)) {
    staged = SwapResult::Unfinished;
  } else if ((written = Prepare(this->root, pack))) {
    staged = SwapResult::Done;
  } else {
    Drop(this->root);
  }
}

// After the decision the workspace must stay, since FinishSwap still needs what an unfinished swap
// left there.
StagedSwap::~StagedSwap() {
  if (staged == SwapResult::Done && !decided) Drop(root);
}

SwapResult StagedSwap::PutInPlace() {
  if (staged != SwapResult::Done || decided) return SwapResult::Refused;
  // Before this rename FinishSwap finds no plan and drops the workspace; after it, FinishSwap
  // carries the plan out, if need be at the next start.
  decided = platform::RenameFile(ProposedPlanFile(root), PlanFile(root));
  if (!decided) return SwapResult::Refused;
  return FinishSwap(root) ? SwapResult::Done : SwapResult::Unfinished;
}

bool StagedSwap::KeepAside(std::string_view note) {
  if (staged != SwapResult::Done || decided) return false;
  // A folder cannot be renamed onto one that holds files, so the stage kept earlier goes first.
  // Only one can wait at a time.
  DropKept(root);
  std::error_code error;
  // The note goes in before the rename, so that the kept folder never appears without it.
  if (!platform::WriteFile(NoteFile(Workspace(root)), platform::AsBytes(note))) return false;
  fs::rename(Workspace(root), KeptWorkspace(root), error);
  if (error) return false;
  // The workspace has moved away, so PutInPlace must decline from here on and the destructor has
  // nothing to drop.
  staged = SwapResult::Refused;
  return true;
}

std::optional<std::string> StagedSwap::KeptNote(const fs::path& root) {
  const platform::ReadResult note = platform::ReadFile(NoteFile(KeptWorkspace(root)));
  if (!note.Found()) return std::nullopt;
  return std::string(platform::AsText(note.bytes));
}

std::unique_ptr<StagedSwap> StagedSwap::TakeUp(const fs::path& root) {
  // This constructor stages nothing: the swap stays Refused unless a kept stage is found and moved
  // back.
  std::unique_ptr<StagedSwap> swap(new StagedSwap(root));
  std::error_code error;
  if (!FinishSwap(root)) {
    swap->staged = SwapResult::Unfinished;
    return swap;
  }
  if (!KeptNote(root)) return swap;
  fs::rename(KeptWorkspace(root), Workspace(root), error);
  // The proposal came back with the folder, so PutInPlace now works as it does for a fresh stage.
  if (!error && platform::RemoveFile(NoteFile(Workspace(root)))) swap->staged = SwapResult::Done;
  return swap;
}

void StagedSwap::DropKept(const fs::path& root) {
  std::error_code ignored;
  fs::remove_all(KeptWorkspace(root), ignored);
}

SwapResult SwapFiles(const fs::path& root, const FilePack& pack) {
  StagedSwap swap(root, pack);
  return swap.Staged() == SwapResult::Done ? swap.PutInPlace() : swap.Staged();
}

bool FinishSwap(const fs::path& root) {
  std::error_code ignored;
  if (!fs::is_directory(Workspace(root), ignored)) return true;
  const platform::ReadResult plan = platform::ReadFile(PlanFile(root));
  // The plan exists but cannot be read, so the swap was decided: the workspace has to stay for
  // another try.
  if (plan.status == platform::ReadStatus::Failed) return false;
  for (const auto step : std::views::split(platform::AsText(plan.bytes), kSeparator)) {
    // The slash that ends the plan leaves an empty last piece, which is skipped; CarryOut needs at
    // least the mark.
    if (!step.empty() && !CarryOut(root, {step.begin(), step.end()})) return false;
  }
  // A plan that stayed would delete files again at the next start.
  if (plan.Found() && !platform::RemoveFile(PlanFile(root))) return false;
  fs::remove_all(Workspace(root), ignored);
  return true;
}

}  // namespace QbLib::DataTransfer
