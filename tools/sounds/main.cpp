#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/sounds/recipes.h"

// Writes every sound of the game into a folder. The build runs it.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: hexpour-sounds FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (const hexpour::Recipe& recipe : hexpour::SoundRecipes()) {
    const auto path = folder / (recipe.name + ".wav");
    std::ofstream file(path, std::ios::binary);
    if (!(file << hexpour::EncodeWav(hexpour::Synthesise(recipe)) << std::flush)) {
      std::cerr << "cannot write " << path << '\n';
      return 1;
    }
  }
}
