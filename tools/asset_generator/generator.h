#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zx::assets {

// Archive paths, one per entry, in archive order.
std::vector<std::string> MainManifest();
std::vector<std::string> SoundManifest();
std::vector<std::string> LoadingManifest();

// Writes every picture, every sound, the window icon and the three manifests under dataDir (the folder the
// archive paths' leading "data/" names). Returns the number of files written.
int GenerateAll(const std::filesystem::path& dataDir);

// A sheet of every picture as a labelled thumbnail, for review.
void WriteContactSheet(const std::filesystem::path& png);

} // namespace zx::assets
