#pragma once
// Shows a vector picture at its natural size from the top-left corner, never scaled, clipped
// to the box. The picture is read on its first paint, so hidden boxes cost nothing at start.

#include <QString>
#include <QWidget>
#include <memory>

class QSvgRenderer;

namespace toolkit {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(const QString& resourcePath, QWidget* parent = nullptr);
    ~PictureBox() override;

    const QString& resourcePath() const { return path_; }
    // The picture's own size in logical pixels (loads it if not yet loaded).
    QSize naturalSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer& renderer() const;

    QString path_;
    mutable std::unique_ptr<QSvgRenderer> renderer_;
};

}  // namespace toolkit
