#pragma once
// For instruction counts under callgrind: ends the process as soon as `window` has painted and
// flushed its first frame, so that the count covers start-up only, not the idle loop or teardown.

class QWidget;

void exitAtFirstPaint(QWidget* window);
