/*
 * Keeps the run's one title block in a function-local static, where the setter marks it as set, so
 * a block left empty on purpose differs from one never given.
 */
#include "report/title_block.h"

namespace report {

// The dialog stores its edits by field, so rows may change order, but every field needs its row.
const std::array<TitleFieldInfo, kTitleFieldCount> kTitleFields{{
    {TitleField::Project, "工程名称", 'G'},
    {TitleField::Tag, "设备位号", 'W'},
    {TitleField::Equipment, "设备名称", 'M'},
    {TitleField::Drawing, "图号", 'T'},
    {TitleField::DesignUnit, "设计单位", 'U'},
    {TitleField::DesignedBy, "设计", 'D'},
    {TitleField::CheckedBy, "校核", 'J'},
    {TitleField::ApprovedBy, "审核", 'S'},
    {TitleField::Date, "日期", 'R'},
}};

namespace {

struct RunTitleBlock {
    TitleBlock block;
    bool set = false;
};

RunTitleBlock& held() {
    static RunTitleBlock run;
    return run;
}

}  // namespace

const TitleBlock& runTitleBlock() {
    return held().block;
}

void setRunTitleBlock(const TitleBlock& block) {
    held().block = block;
    held().set = true;
}

bool runTitleBlockSet() {
    return held().set;
}

}  // namespace report
