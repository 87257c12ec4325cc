// A number box that takes any decimal number typed, in the language's way of
// writing it or with a point, and refuses anything else with a message.
// The explorer's launch angle, the layers' thickness and the reducing speed
// all use it.
#pragma once

#include <QDoubleSpinBox>
#include <functional>
#include <optional>

namespace explorer {

class AngleSpinBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit AngleSpinBox(QWidget* parent);
    std::function<void(const QString& typed)> on_refused;
    // The number the text stands for, when it is one in range.
    std::optional<double> read(const QString& text) const;

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    double valueFromText(const QString& text) const override;
    QString textFromValue(double value) const override;
    void fixup(QString& text) const override;
    void keyPressEvent(QKeyEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void changeEvent(QEvent*) override;

private:
    void check_typed();
};

} // namespace explorer
