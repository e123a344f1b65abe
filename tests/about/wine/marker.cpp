// Stands in for the system-information tool: proves it was started, and with which command
// line, by writing that line into "<its own path>.ran".
#include <windows.h>

#include <cstdio>
#include <string>

int main() {
    char self[MAX_PATH] = {};
    if (GetModuleFileNameA(nullptr, self, MAX_PATH) == 0) {
        return 1;
    }
    const std::string marker = std::string(self) + ".ran";
    const std::string partial = marker + ".part";
    // Written under another name first, so a watcher never reads half a marker.
    std::FILE* file = std::fopen(partial.c_str(), "wb");
    if (!file) {
        return 1;
    }
    std::fputs(GetCommandLineA(), file);
    std::fclose(file);
    return MoveFileA(partial.c_str(), marker.c_str()) ? 0 : 1;
}
