// Prints what the core makes of one snapshot of the main window, so that a test driving the
// installed Windows program from outside can check its answer against the Linux build's core.
//   core_answer tag=1 check2=1 text1=219 text2=200 text3=1000 text4=7.9
// Prints the result text and its unit on one line each, or "failure" or "no result"; exits 2 on
// a malformed argument.
#include <cstdio>
#include <map>
#include <string>
#include <variant>

#include "core/compute.h"

int main(int argc, char* argv[]) {
    core::Snapshot snapshot;
    const std::map<std::string, std::string core::Snapshot::*> texts{
        {"tag", &core::Snapshot::tag},     {"text1", &core::Snapshot::text1},
        {"text2", &core::Snapshot::text2}, {"text3", &core::Snapshot::text3},
        {"text4", &core::Snapshot::text4}, {"text6", &core::Snapshot::text6},
        {"text7", &core::Snapshot::text7}, {"text8", &core::Snapshot::text8},
        {"text9", &core::Snapshot::text9}};
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : argument.substr(equals + 1);
        if (equals == std::string::npos) {
            std::fprintf(stderr, "core_answer: expected NAME=VALUE, got %s\n", argv[i]);
            return 2;
        }
        if (const auto text = texts.find(name); text != texts.end()) {
            snapshot.*(text->second) = value;
        } else if (name == "check1" || name == "check2") {
            (name == "check1" ? snapshot.check1 : snapshot.check2) = value == "1";
        } else {
            std::fprintf(stderr, "core_answer: unknown field %s\n", name.c_str());
            return 2;
        }
    }
    const core::Outcome outcome = core::compute(snapshot);
    if (const auto* result = std::get_if<core::Result>(&outcome)) {
        std::printf("%s\n%s\n", result->text.c_str(), result->unit.c_str());
    } else if (std::holds_alternative<core::Failure>(outcome)) {
        std::printf("failure\n");
    } else {
        std::printf("no result\n");
    }
    return 0;
}
