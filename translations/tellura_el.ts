<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>screens::Eisagogi</name>
    <message>
        <source>In this Software are presented the Wave fronts and the rays (raypaths in Seismology) for a wave source which is located in a medium where the speed of wave changes gradually.One way is to think the region as subdivided to many thin layers (of thicknes dy). In each layer the speed is constant. In depth y+dy the speed will be c+dc, where c is the speed at depthe y. A question: If a ray starts horizontally will it continue horizontally? </source>
        <extracomment>The paragraph at the top of the first window, in a fixed box. The English is the author&apos;s own, slips included (&quot;thicknes&quot;, &quot;depthe&quot;, no space after &quot;gradually.&quot;); translate the meaning in correct language. dy, y+dy, c and c+dc are the symbols of the picture and stay as they are.</extracomment>
        <translation>Σε αυτό το λογισμικό παρουσιάζονται τα μέτωπα κύματος και οι ακτίνες (οι διαδρομές των ακτίνων στη Σεισμολογία) για μια πηγή κυμάτων που βρίσκεται σε μέσο όπου η ταχύτητα του κύματος μεταβάλλεται βαθμιαία. Ένας τρόπος είναι να φανταστούμε την περιοχή χωρισμένη σε πολλά λεπτά στρώματα (πάχους dy). Σε κάθε στρώμα η ταχύτητα είναι σταθερή. Σε βάθος y+dy η ταχύτητα θα είναι c+dc, όπου c είναι η ταχύτητα σε βάθος y. Ένα ερώτημα: Αν μια ακτίνα ξεκινήσει οριζόντια, θα συνεχίσει οριζόντια; </translation>
    </message>
    <message>
        <source>By the Tellura developers. Write to us on the project&apos;s issue tracker.</source>
        <extracomment>A small line in the first window saying who made the program and how to reach them.</extracomment>
        <translation>Από τους δημιουργούς του Tellura. Γράψτε μας στο σύστημα αναφορών του έργου.</translation>
    </message>
    <message>
        <source>waves due to a source located deep under the ground</source>
        <extracomment>Title of the first window.</extracomment>
        <translation>κύματα από πηγή που βρίσκεται βαθιά κάτω από το έδαφος</translation>
    </message>
    <message>
        <source>To see the answer  press the button</source>
        <extracomment>The first window&apos;s only button; it opens the simulation. The two spaces are the author&apos;s.</extracomment>
        <translation>Για να δείτε την απάντηση πατήστε το κουμπί</translation>
    </message>
    <message>
        <source>Initial direction </source>
        <extracomment>Written above the red arrow of the sketch: the direction in which the ray leaves the source.</extracomment>
        <translation>Αρχική διεύθυνση </translation>
    </message>
    <message>
        <source>Weve Source</source>
        <extracomment>Written beside the black dot of the sketch that stands for the source of the waves (&quot;Weve&quot; is the author&apos;s slip for &quot;Wave&quot;).</extracomment>
        <translation>Πηγή κυμάτων</translation>
    </message>
    <message>
        <source>Opens the simulation window: wave fronts and a ray from a source deep under the ground.</source>
        <extracomment>What a screen reader says about the first window&apos;s button.</extracomment>
        <translation>Ανοίγει το παράθυρο της προσομοίωσης: μέτωπα κύματος και μια ακτίνα από πηγή βαθιά κάτω από το έδαφος.</translation>
    </message>
    <message>
        <source>What the program shows.</source>
        <extracomment>What a screen reader says about the explanation paragraph.</extracomment>
        <translation>Τι δείχνει το πρόγραμμα.</translation>
    </message>
    <message>
        <source>Who made the program.</source>
        <extracomment>What a screen reader says about the credit line.</extracomment>
        <translation>Ποιοι έφτιαξαν το πρόγραμμα.</translation>
    </message>
    <message>
        <source>Label of the arrow in the sketch.</source>
        <extracomment>What a screen reader says about the label &quot;Initial direction&quot;.</extracomment>
        <translation>Επιγραφή του βέλους στο σχήμα.</translation>
    </message>
    <message>
        <source>Label of the source in the sketch.</source>
        <extracomment>What a screen reader says about the label &quot;Wave Source&quot;.</extracomment>
        <translation>Επιγραφή της πηγής στο σχήμα.</translation>
    </message>
    <message>
        <source>Wave source</source>
        <extracomment>Screen reader name of the black dot in the sketch.</extracomment>
        <translation>Πηγή κυμάτων</translation>
    </message>
    <message>
        <source>Arrow of the initial direction</source>
        <extracomment>Screen reader name of the red arrow&apos;s shaft in the sketch.</extracomment>
        <translation>Βέλος της αρχικής διεύθυνσης</translation>
    </message>
    <message>
        <source>A red arrow from the source to the right: the ray starts horizontally.</source>
        <extracomment>Screen reader description of the red arrow in the sketch.</extracomment>
        <translation>Ένα κόκκινο βέλος από την πηγή προς τα δεξιά: η ακτίνα ξεκινά οριζόντια.</translation>
    </message>
    <message>
        <source>Layer boundary %1</source>
        <extracomment>Screen reader name of one of the thin horizontal lines of the sketch; %1 counts from the bottom.</extracomment>
        <translation>Όριο στρώματος %1</translation>
    </message>
    <message>
        <source>The ground as many thin layers, each with its own constant speed.</source>
        <extracomment>Screen reader description of the thin horizontal lines of the sketch.</extracomment>
        <translation>Το έδαφος ως πολλά λεπτά στρώματα, το καθένα με τη δική του σταθερή ταχύτητα.</translation>
    </message>
    <message>
        <source>Ground surface</source>
        <extracomment>Screen reader name of the thick top line of the sketch.</extracomment>
        <translation>Επιφάνεια του εδάφους</translation>
    </message>
    <message>
        <source>The thick line at the top of the layers.</source>
        <extracomment>Screen reader description of the thick top line of the sketch.</extracomment>
        <translation>Η παχιά γραμμή πάνω από τα στρώματα.</translation>
    </message>
    <message>
        <source>A black dot below the ground surface, among the layers.</source>
        <extracomment>Screen reader description of the black dot in the sketch.</extracomment>
        <translation>Μια μαύρη κουκκίδα κάτω από την επιφάνεια του εδάφους, ανάμεσα στα στρώματα.</translation>
    </message>
</context>
<context>
    <name>screens::FocusRing</name>
    <message>
        <source>Keyboard focus</source>
        <extracomment>Screen reader name of the ring drawn around the control that has the keyboard focus.</extracomment>
        <translation>Εστίαση πληκτρολογίου</translation>
    </message>
    <message>
        <source>Marks the control that the keyboard works on.</source>
        <extracomment>Screen reader description of the focus ring.</extracomment>
        <translation>Σημειώνει το στοιχείο ελέγχου στο οποίο ενεργεί το πληκτρολόγιο.</translation>
    </message>
</context>
<context>
    <name>screens::Program</name>
    <message>
        <source>Give Inclination Angle</source>
        <extracomment>The question of the dialog that asks for the launch angle of a new ray, in degrees. Its answer field starts with -30.</extracomment>
        <translation>Δώστε τη γωνία κλίσης</translation>
    </message>
    <message>
        <source>Save the picture</source>
        <extracomment>Title of the dialog that saves the picture (Ctrl+S in the simulation window).</extracomment>
        <translation>Αποθήκευση της εικόνας</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg)</source>
        <extracomment>The file type choice of the Save dialog; keep the patterns in brackets as they are.</extracomment>
        <translation>Εικόνες (*.png *.svg)</translation>
    </message>
    <message>
        <source>The answer is empty. Type an angle in degrees, such as -30 or %1.</source>
        <extracomment>Refusal of an empty answer to the angle dialog. %1 is an example angle with a fraction, 12.5 written with the decimal separator of the language.</extracomment>
        <translation>Η απάντηση είναι κενή. Γράψτε μια γωνία σε μοίρες, για παράδειγμα -30 ή %1.</translation>
    </message>
    <message>
        <source>“%1” is not an angle. Type an angle in degrees as a number, such as -30 or %2. Nothing was drawn.</source>
        <extracomment>Refusal of an answer to the angle dialog that is not a number. %1 is what was typed (shortened when long), %2 an example angle with a fraction, 12.5 written with the decimal separator of the language.</extracomment>
        <translation>Το «%1» δεν είναι γωνία. Γράψτε τη γωνία σε μοίρες ως αριθμό, για παράδειγμα -30 ή %2. Δεν σχεδιάστηκε τίποτα.</translation>
    </message>
    <message>
        <source>The picture was not saved to %1: %2.</source>
        <extracomment>Shown when saving the picture failed. %1 is the file&apos;s path, %2 the reason as the system gives it.</extracomment>
        <translation>Η εικόνα δεν αποθηκεύτηκε στο %1: %2.</translation>
    </message>
    <message>
        <source>Angle= </source>
        <extracomment>The words before the launch angle in the top-left corner of the picture, followed at once by the angle as a whole number of degrees. Keep the final space.</extracomment>
        <translation>Γωνία= </translation>
    </message>
</context>
<context>
    <name>screens::Seismoi</name>
    <message>
        <source>ScaleΧ </source>
        <extracomment>Prefix of the scale label when the simulation window opens, followed by the scale as a whole number. It is the word Scale and the Greek capital letter chi, with no space between them, then a space. After the first change of scale the label takes the other prefix, &quot;κλίμακα Χ &quot;, until the window is opened anew: keep the two different.</extracomment>
        <translation>Κλίμακα Χ </translation>
    </message>
    <message>
        <source>κλίμακα Χ </source>
        <extracomment>Prefix of the scale label after the first change of scale, followed by the scale as a whole number: the Greek word for scale, a space, the Greek capital letter chi and a space. It differs from the prefix the window opens with, &quot;ScaleΧ &quot;.</extracomment>
        <translation>κλίμακα Χ </translation>
    </message>
    <message>
        <source>coefficient for change of speed=</source>
        <extracomment>The label that shows the speed coefficient, followed at once by the number with two decimals, such as 0.25. It sits in a narrow box beside the picture.</extracomment>
        <translation>συντελεστής μεταβολής ταχύτητας=</translation>
    </message>
    <message>
        <source>refraction in a gradually changing index of refraction</source>
        <extracomment>Title of the simulation window.</extracomment>
        <translation>διάθλαση σε δείκτη διάθλασης που μεταβάλλεται βαθμιαία</translation>
    </message>
    <message>
        <source>END</source>
        <extracomment>The button that ends the program at once. Capitals, as on the other button.</extracomment>
        <translation>ΤΕΛΟΣ</translation>
    </message>
    <message>
        <source>GIVE A NEW VALUE FOR ANGLE</source>
        <extracomment>The button that asks for a new launch angle of the ray and draws it. Capitals, as on the END button.</extracomment>
        <translation>ΔΩΣΤΕ ΝΕΑ ΤΙΜΗ ΓΙΑ ΤΗ ΓΩΝΙΑ</translation>
    </message>
    <message>
        <source>exact wave fronts</source>
        <extracomment>A tick box under the coefficient scroll bar: draws the exact (closed-form) wave fronts over the picture.</extracomment>
        <translation>ακριβή μέτωπα κύματος</translation>
    </message>
    <message>
        <source>Ends the program at once.</source>
        <extracomment>Screen reader description of the END button.</extracomment>
        <translation>Τερματίζει αμέσως το πρόγραμμα.</translation>
    </message>
    <message>
        <source>Asks for an angle in degrees and draws a ray from the source at that angle over the picture.</source>
        <extracomment>Screen reader description of the angle button.</extracomment>
        <translation>Ζητά μια γωνία σε μοίρες και σχεδιάζει πάνω στην εικόνα μια ακτίνα από την πηγή με αυτή τη γωνία.</translation>
    </message>
    <message>
        <source>Coefficient for change of speed</source>
        <extracomment>Screen reader name of the vertical scroll bar that sets the speed coefficient.</extracomment>
        <translation>Συντελεστής μεταβολής ταχύτητας</translation>
    </message>
    <message>
        <source>From -0.10 at the top to 0.30 at the bottom, in steps of 0.01. Every change computes the wave fronts anew.</source>
        <extracomment>Screen reader description of the coefficient scroll bar. Keep the numbers.</extracomment>
        <translation>Από -0,10 στην κορυφή έως 0,30 στο κάτω άκρο, με βήμα 0,01. Κάθε αλλαγή υπολογίζει ξανά τα μέτωπα κύματος.</translation>
    </message>
    <message>
        <source>Scale</source>
        <extracomment>Screen reader name of the horizontal scroll bar that sets the scale of the picture.</extracomment>
        <translation>Κλίμακα</translation>
    </message>
    <message>
        <source>The coefficient by which the speed of the waves changes with depth.</source>
        <extracomment>Screen reader description of the coefficient label.</extracomment>
        <translation>Ο συντελεστής με τον οποίο μεταβάλλεται η ταχύτητα των κυμάτων με το βάθος.</translation>
    </message>
    <message>
        <source>The scale of the picture.</source>
        <extracomment>Screen reader description of the scale label.</extracomment>
        <translation>Η κλίμακα της εικόνας.</translation>
    </message>
    <message>
        <source>Draws the exact wave fronts of the smooth speed law over the picture in magenta and shows the exact ray below.</source>
        <extracomment>Screen reader description of the exact fronts tick box.</extracomment>
        <translation>Σχεδιάζει με ματζέντα πάνω στην εικόνα τα ακριβή μέτωπα κύματος για ομαλή μεταβολή της ταχύτητας και δείχνει από κάτω την ακριβή ακτίνα.</translation>
    </message>
    <message>
        <source>Exact ray</source>
        <extracomment>Screen reader name of the text under the tick box that gives the exact ray&apos;s numbers.</extracomment>
        <translation>Ακριβής ακτίνα</translation>
    </message>
    <message>
        <source>Picture of the wave fronts and the ray</source>
        <extracomment>Screen reader name of the drawing area.</extracomment>
        <translation>Εικόνα των μετώπων κύματος και της ακτίνας</translation>
    </message>
    <message>
        <source>Wave fronts from a source under the ground, speed coefficient %1, scale %2.</source>
        <extracomment>What a screen reader says the picture shows, first sentence. %1 is the speed coefficient with two decimals, %2 the scale (the scroll bar&apos;s position divided by 20) with two decimals.</extracomment>
        <translation>Μέτωπα κύματος από πηγή κάτω από το έδαφος, συντελεστής ταχύτητας %1, κλίμακα %2.</translation>
    </message>
    <message>
        <source>The last ray leaves the source at %1° and meets the ground at x = %2 after a time of %3, at %4° to the ground.</source>
        <extracomment>What a screen reader says about the last ray. %1 is its launch angle in degrees, %2 where it meets the ground (x), %3 when (the travel time) and %4 the angle it makes with the ground there.</extracomment>
        <translation>Η τελευταία ακτίνα φεύγει από την πηγή με γωνία %1° και συναντά το έδαφος στο x = %2 μετά από χρόνο %3, με γωνία %4° ως προς το έδαφος.</translation>
    </message>
    <message>
        <source>The last ray leaves the source at %1° and does not reach the ground.</source>
        <extracomment>What a screen reader says about the last ray when it never reaches the ground. %1 is its launch angle in degrees.</extracomment>
        <translation>Η τελευταία ακτίνα φεύγει από την πηγή με γωνία %1° και δεν φτάνει στο έδαφος.</translation>
    </message>
    <message>
        <source>Exact ray at %1°</source>
        <extracomment>First line of the exact ray&apos;s numbers under the tick box: the launch angle in degrees.</extracomment>
        <translation>Ακριβής ακτίνα στις %1°</translation>
    </message>
    <message>
        <source>p = cos a / c0 = %1</source>
        <extracomment>Second line: the ray parameter p with its formula; a is the launch angle, c0 the speed at the source.</extracomment>
        <translation>p = cos a / c0 = %1</translation>
    </message>
    <message>
        <source>a straight line</source>
        <extracomment>The exact ray in a uniform medium.</extracomment>
        <translation>ευθεία γραμμή</translation>
    </message>
    <message>
        <source>a vertical line</source>
        <extracomment>The exact ray launched straight up or down.</extracomment>
        <translation>κατακόρυφη γραμμή</translation>
    </message>
    <message>
        <source>circle: centre (%1, %2)
radius %3</source>
        <extracomment>The circle that the exact ray follows: %1 and %2 are the x and y of its centre, %3 its radius (two lines). Where the decimal separator is a comma, keep the two coordinates clearly apart.</extracomment>
        <translation>κύκλος: κέντρο x = %1, y = %2
ακτίνα κύκλου %3</translation>
    </message>
    <message>
        <source>meets the ground at x = %1
at %2° to it, after t = %3</source>
        <extracomment>Where the exact ray meets the ground (x), at what angle to it and after what travel time t (two lines).</extracomment>
        <translation>συναντά το έδαφος στο x = %1
υπό γωνία %2°, μετά από t = %3</translation>
    </message>
    <message>
        <source>does not reach the ground</source>
        <extracomment>The exact ray never comes back up to the ground.</extracomment>
        <translation>δεν φτάνει στο έδαφος</translation>
    </message>
    <message>
        <source>From 1 at the left to 100 at the right, 20 at the start: the picture spans ten times that many units across. Every change redraws the picture.</source>
        <extracomment>Screen reader description of the scale scroll bar. Keep the numbers.</extracomment>
        <translation>Από 1 στα αριστερά έως 100 στα δεξιά, 20 στην αρχή: το πλάτος της εικόνας είναι δεκαπλάσιο σε μονάδες. Κάθε αλλαγή ξανασχεδιάζει την εικόνα.</translation>
    </message>
    <message>
        <source>Shown when the exact wave fronts are on.</source>
        <extracomment>Screen reader description of the exact ray&apos;s numbers while the exact wave fronts are off.</extracomment>
        <translation>Εμφανίζεται όταν είναι ενεργά τα ακριβή μέτωπα κύματος.</translation>
    </message>
</context>
<context>
    <name>surface::Picture</name>
    <message>
        <source>the file name must end in .png or .svg</source>
        <extracomment>Why a picture was not saved; it follows &quot;The picture was not saved to &lt;path&gt;: &quot;.</extracomment>
        <translation>το όνομα του αρχείου πρέπει να τελειώνει σε .png ή .svg</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <extracomment>Why a picture was not saved; it follows &quot;The picture was not saved to &lt;path&gt;: &quot;.</extracomment>
        <translation>η εικόνα δεν μπόρεσε να κωδικοποιηθεί</translation>
    </message>
</context>
</TS>
