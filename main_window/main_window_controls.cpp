#include "main_window/main_window_controls.h"

const std::vector<MainWindow::Control>& MainWindow::controlTable() {
    using W = MainWindow;
    // Row by row from the top; later controls lie above earlier ones, the banner above all.
    // Reset comes after the density field: Qt keeps the focus chain's creation order where the
    // tab order already holds, and a first Tab in the window should reach Text5, not Reset.
    static const std::vector<Control> table{
        {&W::Label1, "Label1", {0, 120, 2055, 375}, "", Face::Caption},
        {&W::Text1, "Text1", {1920, 120, 1335, 360}, "", Face::Field},
        {&W::Label10, "Label10", {3360, 240, 375, 255}, "mm", Face::Window},
        {&W::Label2, "Label2", {0, 720, 2055, 375}, "", Face::Caption},
        {&W::Text2, "Text2", {1920, 720, 1335, 360}, "", Face::Field},
        {&W::Label11, "Label11", {3360, 840, 375, 255}, "mm", Face::Window},
        {&W::Label3, "Label3", {0, 1320, 2055, 375}, "", Face::Caption},
        {&W::Text3, "Text3", {1920, 1320, 1335, 360}, "", Face::Field},
        {&W::Label12, "Label12", {3360, 1440, 375, 255}, "mm", Face::Window},
        {&W::Label4, "Label4", {0, 1800, 1935, 375}, "", Face::Caption},
        {&W::Text6, "Text6", {1920, 1800, 1335, 360}, "", Face::Field},
        {&W::Label13, "Label13", {3360, 1920, 375, 255}, "mm", Face::Window},
        {&W::Label5, "Label5", {0, 2400, 1935, 375}, "", Face::Caption},
        {&W::Text7, "Text7", {1920, 2400, 1335, 360}, "", Face::Field},
        {&W::Label14, "Label14", {3360, 2520, 375, 255}, "mm", Face::Window},
        {&W::Label6, "Label6", {0, 2880, 1575, 375}, "", Face::Caption},
        {&W::Check1, "Check1", {1680, 2880, 200, 360}, "", Face::Window},
        {&W::Text8, "Text8", {1920, 2880, 1335, 360}, "", Face::Field},
        {&W::Label8, "Label8", {3360, 3000, 375, 255}, "mm", Face::Window},
        {&W::Label7, "Label7", {0, 3360, 1695, 255}, "", Face::Caption},
        {&W::Check2, "Check2", {1680, 3360, 255, 360}, "", Face::Window},
        {&W::Text9, "Text9", {1920, 3360, 1335, 360}, "", Face::Field},
        {&W::Label15, "Label15", {3360, 3480, 375, 255}, "mm", Face::Window},
        {&W::Command1, "Command1", {120, 4220, 1215, 440}, "", Face::ComputeButton},
        {&W::Text5, "Text5", {1560, 4200, 5175, 480}, "", Face::Window},
        {&W::Label9, "Label9", {6840, 4320, 735, 375}, "", Face::Window},
        {&W::Text4, "Text4", {5400, 4200, 735, 495}, "", Face::Window},
        {&W::Command2, "Command2", {120, 3800, 1215, 375}, "归 零", Face::ResetButton},
        {&W::Image1, "Image1", {3960, 120, 3480, 2310}, "", Face::Window},
        {&W::Image2, "Image2", {3960, 120, 3480, 2865}, "", Face::Window},
        {&W::Image3, "Image3", {3960, 120, 4320, 3855}, "", Face::Window},
        {&W::Image4, "Image4", {3960, 120, 4650, 4020}, "", Face::Window},
        {&W::Image5, "Image5", {3960, 120, 4125, 3945}, "", Face::Window},
        {&W::Image6, "Image6", {3960, 120, 4125, 3945}, "", Face::Window},
        {&W::Image7, "Image7", {3960, 120, 4125, 3945}, "", Face::Window},
        {&W::Image8, "Image8", {3960, 120, 3495, 3180}, "", Face::Window},
        {&W::Label0,
         "Label0",
         {0, 0, 7575, 4815},
         "                   欢迎使用计算程序 ",
         Face::Banner},
    };
    return table;
}
