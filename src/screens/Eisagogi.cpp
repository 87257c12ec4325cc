#include "screens/Eisagogi.h"

namespace screens {

const QString Eisagogi::kExplanation = QStringLiteral(
    "In this Software are presented the Wave fronts and the rays (raypaths in Seismology) for a wave source "
    "which is located in a medium where the speed of wave changes gradually.One way is to think the region as "
    "subdivided to many thin layers (of thicknes dy). In each layer the speed is constant. In depth y+dy the "
    "speed will be c+dc, where c is the speed at depthe y. A question: If a ray starts horizontally will it "
    "continue horizontally? ");

const QString Eisagogi::kCredit =
    QStringLiteral("By the Tellura developers. Write to us on the project's issue tracker.");

Eisagogi::Eisagogi(std::function<void()> start_simulation, QWidget* parent)
    : Form(parent), start_simulation_(std::move(start_simulation))
{
    setWindowTitle(QStringLiteral("waves due to a source located deep under the ground"));
    resize(twips_to_pixels(4680), twips_to_pixels(3135));

    const QColor window_text = Qt::black; // the colour of text on a window
    Command1 = new WrapButton(QStringLiteral("To see the answer  press the button"), this);
    Command1->setFont(design_font());
    place_twips(Command1, 7680, 120, 3495, 975);

    Label4 = make_label(this, kCredit);
    place_twips(Label4, 7800, 1440, 2175, 735);

    Label3 = make_label(this, QStringLiteral("Initial direction "));
    Label3->setFont(design_font());
    place_twips(Label3, 1200, 3720, 1815, 735);

    auto design_line = [this](QColor colour, int width, double x1, double y1, double x2, double y2) {
        auto* line = new LineControl(this, colour, width);
        line->set_X1(x1);
        line->set_Y1(y1);
        line->set_X2(x2);
        line->set_Y2(y2);
        return line;
    };
    Line4 = design_line(Qt::red, 3, 2280, 4200, 2040, 4320);
    Line3 = design_line(Qt::red, 3, 2280, 4200, 2040, 4080);
    Line2 = design_line(Qt::red, 3, 720, 4200, 2280, 4200);

    Label2 = make_label(this, QStringLiteral("Weve Source"));
    Label2->setFont(design_font());
    place_twips(Label2, 3720, 4920, 2295, 855);

    Shape1 = new ShapeControl(this, window_text);
    place_twips(Shape1, 360, 3960, 375, 375);

    for (int i = 0; i < 26; ++i)
        Line1[i] = i == 0 ? design_line(window_text, 1, 360, 5280, 5880, 5280)
                          : design_line(window_text, 1, 0, 0, 5520, 0);

    Label1 = make_label(this, kExplanation, QColor(192, 255, 192));
    Label1->setFont(design_font());
    place_twips(Label1, 120, 240, 7575, 3015);

    // The layer lines lie behind the sketch's arrow, labels and source, index
    // 25 in front of the other lines; the explanation lies behind everything.
    for (int i = 0; i < 26; ++i)
        Line1[i]->raise();
    stack_front_to_back({Command1, Label4, Label3, Line4, Line3, Line2, Label2, Shape1});
    Label1->lower();
    // The button is the only control that takes the focus.
    for (QWidget* w : {static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label3),
                       static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label1)})
        w->setFocusPolicy(Qt::NoFocus);
    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, &Eisagogi::Command1_Click);

    Form_Load();
}

void Eisagogi::Form_Load()
{
    const QSizeF screen = screen_twips();
    set_outer_size_twips(screen.width(), screen.height());
    set_outer_place_twips(0, 0);
    Scale(0, 100, 100, 0);
    for (int i = 0; i < 26; ++i) {
        const float y = static_cast<float>(i * 2.4);
        Line1[i]->set_X1(0);
        Line1[i]->set_Y1(y);
        Line1[i]->set_Y2(y);
        Line1[i]->set_X2(90);
    }
    Line1[25]->set_BorderWidth(3);
    set_top(Shape1, 37);
    set_left(Shape1, 15);
    set_left(Label2, 8);
    set_top(Label2, 34);
    Line2->set_X1(15);
    Line2->set_X2(35);
    Line2->set_Y1(35);
    Line2->set_Y2(35);
    Line3->set_X1(31);
    Line3->set_X2(35);
    Line3->set_Y1(38);
    Line3->set_Y2(35);
    Line4->set_X1(31);
    Line4->set_X2(35);
    Line4->set_Y1(31);
    Line4->set_Y2(35);
    set_left(Label3, 20);
    set_top(Label3, 43);
}

void Eisagogi::Command1_Click()
{
    if (start_simulation_)
        start_simulation_();
}

} // namespace screens
