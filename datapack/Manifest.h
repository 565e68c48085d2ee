#pragma once
// The list of every file the installation data pack holds.
#include <QString>
#include <vector>

namespace numlab::datapack {

enum class Root { Data, Results };
enum class Kind { Bitmap, Wave, Template, Library, Grading, Log, Results };

struct ManifestEntry {
    Root root;
    QString relativeName; // "\Bitmap\Mat\ok.bmp"
    Kind kind;
    int width;
    int height;
    QString note; // what the file shows or holds
};

const std::vector<ManifestEntry>& manifest();

} // namespace numlab::datapack
