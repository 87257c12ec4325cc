#include "screens/Eisagogi.h"
#include "screens/Accessibility.h"

#include "help/Help.h"
#include "i18n/Language.h"

#include <QEvent>

namespace screens {

QString Eisagogi::explanation()
{
    //: The paragraph at the top of the first window, in a fixed box. The English is the author's own, slips
    //: included ("thicknes", "depthe", no space after "gradually."); translate the meaning in correct language.
    //: dy, y+dy, c and c+dc are the symbols of the picture and stay as they are.
    return tr("In this Software are presented the Wave fronts and the rays (raypaths in Seismology) for a wave "
              "source which is located in a medium where the speed of wave changes gradually.One way is to think "
              "the region as subdivided to many thin layers (of thicknes dy). In each layer the speed is constant. "
              "In depth y+dy the speed will be c+dc, where c is the speed at depthe y. A question: If a ray starts "
              "horizontally will it continue horizontally? ");
}

QString Eisagogi::credit()
{
    //: A small line in the first window saying who made the program and how to reach them.
    return tr("By the Tellura developers. Write to us on the project's issue tracker.");
}

Eisagogi::Eisagogi(std::function<void()> start_simulation, QWidget* parent)
    : Form(parent), start_simulation_(std::move(start_simulation))
{
    resize(twips_to_pixels(4680), twips_to_pixels(3135));

    const QColor window_text = Qt::black; // the colour of text on a window
    Command1 = new WrapButton(QString(), this);
    Command1->setFont(design_font());
    place_twips(Command1, 7680, 120, 3495, 975);

    Label4 = make_label(this, QString());
    place_twips(Label4, 7800, 1440, 2175, 735);

    Label3 = make_label(this, QString());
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

    Label2 = make_label(this, QString());
    Label2->setFont(design_font());
    place_twips(Label2, 3720, 4920, 2295, 855);

    Shape1 = new ShapeControl(this, window_text);
    place_twips(Shape1, 360, 3960, 375, 375);

    for (int i = 0; i < 26; ++i)
        Line1[i] =
            i == 0 ? design_line(window_text, 1, 360, 5280, 5880, 5280) : design_line(window_text, 1, 0, 0, 5520, 0);

    Label1 = make_label(this, QString(), QColor(192, 255, 192));
    Label1->setFont(design_font());
    place_twips(Label1, 120, 240, 7575, 3015);

    // The layer lines lie behind the sketch's arrow, labels and source, index
    // 25 in front of the other lines; the explanation lies behind everything.
    for (int i = 0; i < 26; ++i)
        Line1[i]->raise();
    stack_front_to_back({Command1, Label4, Label3, Line4, Line3, Line2, Label2, Shape1});
    Label1->lower();
    // The button is the only control that takes the focus.
    for (QWidget* w : {static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(Label1)})
        w->setFocusPolicy(Qt::NoFocus);
    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, &Eisagogi::Command1_Click);
    help::add_help_key(this, help::Topic::Intro);

    retranslate();
    Form_Load();
}

void Eisagogi::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    Form::changeEvent(event);
}

void Eisagogi::retranslate()
{
    //: Title of the first window.
    setWindowTitle(tr("waves due to a source located deep under the ground"));
    //: The first window's only button; it opens the simulation. The two spaces are the author's.
    Command1->setText(tr("To see the answer  press the button"));
    Label4->setText(credit());
    //: Written above the red arrow of the sketch: the direction in which the ray leaves the source.
    Label3->setText(tr("Initial direction "));
    //: Written beside the black dot of the sketch that stands for the source of the waves ("Weve" is the
    //: author's slip for "Wave").
    Label2->setText(tr("Weve Source"));
    Label1->setText(explanation());
    // Each text keeps the design font; one that is longer in another
    // language shrinks until it fits its fixed box.
    for (QWidget* control : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Label3),
                             static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label1)})
        control->setFont(design_font());
    Label4->setFont(default_label_font());
    if (i18n::current() != i18n::Language::English) {
        for (QLabel* label : {Label1, Label2, Label3, Label4})
            fit_font_to_box(label, {label->text()});
        fit_font_to_box(Command1, {Command1->text()}, 6);
    }

    //: What a screen reader says about the first window's button.
    Command1->setAccessibleDescription(tr("Opens the simulation window: wave fronts and a ray from a source deep "
                                          "under the ground."));
    //: What a screen reader says about the explanation paragraph.
    Label1->setAccessibleDescription(tr("What the program shows."));
    //: What a screen reader says about the credit line.
    Label4->setAccessibleDescription(tr("Who made the program."));
    //: What a screen reader says about the label "Initial direction".
    Label3->setAccessibleDescription(tr("Label of the arrow in the sketch."));
    //: What a screen reader says about the label "Wave Source".
    Label2->setAccessibleDescription(tr("Label of the source in the sketch."));
    //: Screen reader name of the black dot in the sketch.
    set_accessible(Shape1, tr("Wave source"),
                   //: Screen reader description of the black dot in the sketch.
                   tr("A black dot below the ground surface, among the layers."));
    //: Screen reader name of the red arrow's shaft in the sketch.
    const QString arrow = tr("Arrow of the initial direction");
    //: Screen reader description of the red arrow in the sketch.
    const QString arrow_description = tr("A red arrow from the source to the right: the ray starts horizontally.");
    for (LineControl* line : {Line2, Line3, Line4})
        set_accessible(line, arrow, arrow_description);
    for (int i = 0; i < 25; ++i)
        //: Screen reader name of one of the thin horizontal lines of the sketch; %1 counts from the bottom.
        set_accessible(Line1[i], tr("Layer boundary %1").arg(i + 1),
                       //: Screen reader description of the thin horizontal lines of the sketch.
                       tr("The ground as many thin layers, each with its own constant speed."));
    //: Screen reader name of the thick top line of the sketch.
    set_accessible(Line1[25], tr("Ground surface"),
                   //: Screen reader description of the thick top line of the sketch.
                   tr("The thick line at the top of the layers."));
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
