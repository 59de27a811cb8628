#pragma once
// A folder of its own for each test that writes files, so that tests run
// side by side never see each other's files, and nothing is left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>
#include <vector>

class ScratchFolder {
 public:
  // A new empty folder under the system's temporary folder, named
  // `prefix` and a random number.
  explicit ScratchFolder(const std::string& prefix)
      : dir_(std::filesystem::temp_directory_path() /
             (prefix + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(dir_);
  }
  ~ScratchFolder() {
    // A folder that will not go is the test's fault too, but a destructor
    // must not throw.
    std::error_code error;
    std::filesystem::remove_all(dir_, error);
    if (error) ADD_FAILURE() << "could not remove " << dir_ << ": " << error.message();
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  // The whole content of the file at `path`, empty when it cannot be read.
  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The names in the folder, sorted: what a save left behind.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir_))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path dir_;
};
