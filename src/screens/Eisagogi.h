// The intro window: what the simulation is about, a sketch of the layered
// ground, and the button that starts it.
#pragma once

#include "screens/Controls.h"
#include "screens/Form.h"

#include <QLabel>
#include <QPushButton>
#include <array>
#include <functional>

namespace screens {

class Eisagogi : public Form {
    Q_OBJECT
public:
    explicit Eisagogi(std::function<void()> start_simulation, QWidget* parent = nullptr);

    // The explanation and the credit line in the current language.
    static QString explanation();
    static QString credit();

    // Controls, named as on the design.
    QPushButton* Command1;
    QLabel* Label4;
    QLabel* Label3;
    LineControl* Line4;
    LineControl* Line3;
    LineControl* Line2;
    QLabel* Label2;
    ShapeControl* Shape1;
    std::array<LineControl*, 26> Line1;
    QLabel* Label1;

    void Form_Load();
    void Command1_Click();
    // Writes every text and what a screen reader says, in the current language.
    void retranslate();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::function<void()> start_simulation_;
};

} // namespace screens
