// Draws the program's toolbar and menu pictures, its icon and its splash picture into a folder:
//   make_icons <folder>
// Each picture is drawn on a 24 x 24 grid and written at 24 and 48 pixels ("name.png", "name@2x.png").
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QImage>
#include <QDir>
#include <cmath>
#include <functional>
#include <map>

namespace {

// One palette for the pictures. Outlines are mostly derived from it with darker(), where 160
// divides the brightness by 1.6, so changing a colour here changes its outlines too.
const QColor kInk(0x3a, 0x3f, 0x46);
const QColor kBlue(0x2e, 0x6d, 0xb4);
const QColor kGreen(0x34, 0x8f, 0x3c);
const QColor kRed(0xc8, 0x35, 0x2e);
const QColor kYellow(0xe9, 0xb9, 0x4a);
const QColor kPaper(0xfd, 0xfd, 0xfa);
const QColor kSky(0xd6, 0xe6, 0xf7);

// The width is in grid units and grows with the painter's scale: 1.2 is 1.2 pixels in the small
// picture and 2.4 in the @2x one. Round caps reach half a width past the end points, so strokes
// need that much room at the picture's edge.
QPen Pen(const QColor &c, double w = 1.2)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Draws a sheet with its top right corner folded. The fold is 30% of the width: a sheet 13 wide at
// x 5 has a fold of 3.9, so its top edge stops at 14.1. Like most helpers here it leaves its pen
// and brush set on the painter, so the next shape must choose its own.
void Page(QPainter &p, const QRectF &r, const QColor &fill = kPaper)
{
    const double f = r.width() * 0.3;
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - f, r.top());
    path.lineTo(r.right(), r.top() + f);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(Pen(kInk));
    p.setBrush(fill);
    p.drawPath(path);
    p.drawLine(QPointF(r.right() - f, r.top()), QPointF(r.right() - f, r.top() + f));
    p.drawLine(QPointF(r.right() - f, r.top() + f), QPointF(r.right(), r.top() + f));
}

// Spreads n lines evenly from the top to the bottom of r, with each second one 30% shorter. Four
// lines in a height of 9 lie 3 units apart. qMax keeps the division valid for a single line, which
// then lies at the top.
void TextLines(QPainter &p, const QRectF &r, int n, const QColor &c = QColor(0x9a, 0xa3, 0xad))
{
    p.setPen(Pen(c, 1.0));
    for (int i = 0; i < n; ++i) {
        const double y = r.top() + i * (r.height() / qMax(1, n - 1));
        p.drawLine(QPointF(r.left(), y), QPointF(r.right() - (i % 2) * r.width() * 0.3, y));
    }
}

// Draws the back with its tab first and then the lighter front over it. The steps of 2, 4 and 6
// units are fixed while the widths follow r, so r must be more than 6 units high for the front to
// have any height.
void Folder(QPainter &p, const QRectF &r, const QColor &c = kYellow)
{
    QPainterPath path;
    path.moveTo(r.left(), r.top() + 2);
    path.lineTo(r.left() + r.width() * 0.4, r.top() + 2);
    path.lineTo(r.left() + r.width() * 0.5, r.top() + 4);
    path.lineTo(r.right(), r.top() + 4);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(Pen(c.darker(160)));
    p.setBrush(c);
    p.drawPath(path);
    p.setBrush(c.lighter(120));
    p.drawRect(QRectF(r.left(), r.top() + 6, r.width(), r.height() - 6));
}

// Draws a shaft from a to b with the head at b, so swapping the points turns the arrow round. The
// points must differ, since the head takes its direction from the shaft.
void Arrow(QPainter &p, QPointF a, QPointF b, const QColor &c, double w = 2.2, double head = 4.5)
{
    p.setPen(Pen(c, w));
    p.drawLine(a, b);
    // This line starts at the tip and runs back along the shaft. setLength and setAngle keep the
    // start point, so both head strokes begin at b and lean 35 degrees to either side. For a shaft
    // from (4, 18) to (20, 18) the angle is 180, and the strokes go to 215 and 145.
    const QLineF line(b, a);
    QLineF l1 = line;
    l1.setLength(head);
    l1.setAngle(line.angle() + 35);
    QLineF l2 = line;
    l2.setLength(head);
    l2.setAngle(line.angle() - 35);
    p.drawLine(l1);
    p.drawLine(l2);
}

void Letter(QPainter &p, const QRectF &r, const QString &text, const QColor &c, double size, bool bold = true)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // Pixel size is a whole number of grid units, scaled later by the painter. Fractions are
    // rounded before that: 9.5 becomes 10 and 4.2 becomes 4.
    font.setPixelSize(qRound(size));
    font.setBold(bold);
    p.setFont(font);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, text);
}

void Globe(QPainter &p, QPointF c, double r)
{
    p.setPen(Pen(kBlue.darker(130)));
    p.setBrush(kSky);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    // A second, narrower ellipse of the same height makes the curved meridians; the two lines
    // after it are the equator and the middle meridian.
    p.drawEllipse(c, r * 0.45, r);
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    p.setPen(Pen(kGreen, 1.6));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. This arc
    // starts at 40 degrees and spans 120, so it ends at 160, over the top of its box.
    p.drawArc(QRectF(c.x() - r * 0.8, c.y() - r * 0.6, r * 0.9, r * 0.9), 40 * 16, 120 * 16);
}

void Window(QPainter &p, const QRectF &r)
{
    p.setPen(Pen(kInk));
    p.setBrush(kPaper);
    p.drawRect(r);
    p.setBrush(kBlue);
    // The title bar is 3 units high whatever the window's size. Panels drawn inside a window start
    // below it: a window at y 3 has its panel at y 6.
    p.drawRect(QRectF(r.left(), r.top(), r.width(), 3));
}

void Floppy(QPainter &p, const QRectF &r)
{
    p.setPen(Pen(kBlue.darker(160)));
    p.setBrush(kBlue);
    p.drawRoundedRect(r, 1.5, 1.5);
    p.setBrush(kPaper);
    p.drawRect(QRectF(r.left() + r.width() * 0.2, r.top() + 1, r.width() * 0.6, r.height() * 0.38));
    p.setBrush(QColor(0xcf, 0xd5, 0xdc));
    p.drawRect(QRectF(r.left() + r.width() * 0.25, r.bottom() - r.height() * 0.35, r.width() * 0.5, r.height() * 0.35));
}

// Draws the pencil along the x axis with its tip at the origin, then lets the transform place it.
// With y growing downwards, -45 degrees points the body up and to the right: a tip at (11, 21) and
// a length of 13 end near (20.2, 11.8). The length must be over 3, the part taken by the cone.
void Pencil(QPainter &p, QPointF tip, double len)
{
    p.save();
    p.translate(tip);
    p.rotate(-45);
    p.setPen(Pen(kInk, 1.0));
    p.setBrush(kYellow);
    p.drawRect(QRectF(3, -2, len - 3, 4));
    p.setBrush(QColor(0xf2, 0xd7, 0xb0));
    QPolygonF cone;
    cone << QPointF(0, 0) << QPointF(3, -2) << QPointF(3, 2);
    p.drawPolygon(cone);
    p.setBrush(kRed);
    p.drawRect(QRectF(len - 2, -2, 2, 4));
    // Without this the shift and rotation would apply to whatever the picture draws next.
    p.restore();
}

// The round caps of the 3 unit stroke reach 1.5 units beyond r, so a cross in 5 to 19 covers about
// 3.5 to 20.5.
void Cross(QPainter &p, const QRectF &r, const QColor &c = kRed)
{
    p.setPen(Pen(c, 3.0));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

void Copies(QPainter &p)
{
    Page(p, QRectF(3, 2, 11, 14));
    // Drawn second so that its opaque fill covers part of the first sheet.
    Page(p, QRectF(9, 8, 11, 14));
    TextLines(p, QRectF(11, 14, 6, 5), 3);
}

void Scissors(QPainter &p)
{
    p.setPen(Pen(kInk, 1.8));
    p.drawLine(QPointF(6, 3), QPointF(15, 16));
    p.drawLine(QPointF(18, 3), QPointF(9, 16));
    p.setPen(Pen(kRed, 1.8));
    p.setBrush(Qt::NoBrush);
    // The rings nearly touch the blades: a blade ends about 3.2 units from its ring's centre, and
    // the radius of 3 plus half the pen width closes the gap.
    p.drawEllipse(QPointF(7, 18.5), 3, 3);
    p.drawEllipse(QPointF(17, 18.5), 3, 3);
}

void Clipboard(QPainter &p)
{
    p.setPen(Pen(kInk));
    p.setBrush(QColor(0xb7, 0x86, 0x4f));
    p.drawRoundedRect(QRectF(3, 3, 14, 18), 1.5, 1.5);
    p.setBrush(QColor(0xcf, 0xd5, 0xdc));
    p.drawRect(QRectF(7, 1.5, 6, 3));
    Page(p, QRectF(10, 8, 11, 14));
    TextLines(p, QRectF(12, 13, 6, 6), 3);
}

void Magnifier(QPainter &p, QPointF c, double r)
{
    p.setPen(Pen(kInk, 2.0));
    p.setBrush(kSky);
    p.drawEllipse(c, r, r);
    p.setPen(Pen(kInk, 3.0));
    // 0.7 of the radius on both axes is almost exactly one radius along the diagonal, so the
    // handle starts on the rim. With centre 10 and radius 6 it runs from 14.2 to 21.4.
    p.drawLine(QPointF(c.x() + r * 0.7, c.y() + r * 0.7), QPointF(c.x() + r * 1.9, c.y() + r * 1.9));
}

// Two arcs, from 20 to 160 and from 200 to 340 degrees, leave gaps at the left and right. The
// short arrows put their heads at the ends of the arcs: 160 degrees on this circle is near (4.5,
// 9.3), and the first tip is (4.3, 9.5). The second arrow is the first one turned half round the
// centre.
void CycleArrows(QPainter &p)
{
    p.setPen(Pen(kGreen, 2.2));
    p.setBrush(Qt::NoBrush);
    const QRectF r(4, 4, 16, 16);
    p.drawArc(r, 20 * 16, 140 * 16);
    p.drawArc(r, 200 * 16, 140 * 16);
    Arrow(p, QPointF(7, 5.5), QPointF(4.3, 9.5), kGreen, 2.2, 4);
    Arrow(p, QPointF(17, 18.5), QPointF(19.7, 14.5), kGreen, 2.2, 4);
}

// Two windows of 8 units with a gap of 2 fill 3 to 21, which leaves an even margin of 3.
void Tiles(QPainter &p, bool bHorizontal)
{
    if (bHorizontal) {
        Window(p, QRectF(3, 3, 18, 8));
        Window(p, QRectF(3, 13, 18, 8));
    } else {
        Window(p, QRectF(3, 3, 8, 18));
        Window(p, QRectF(13, 3, 8, 18));
    }
}

// The sheets end at y 13, so the arrow has the space below them. Its direction is the order of a
// and b, and opposite pictures pass the same points swapped.
void SyncArrow(QPainter &p, QPointF a, QPointF b)
{
    Page(p, QRectF(3, 3, 8, 10));
    Page(p, QRectF(13, 3, 8, 10));
    Arrow(p, a, b, kBlue, 2.2, 4);
}

using Painter = std::function<void(QPainter &)>;

// The table is built on the first call and then kept. Each key becomes a file name in main, so it
// must be unique and valid as one; of two equal keys only one entry would survive. Within a
// picture later shapes cover earlier ones, and pen and brush carry over from one call to the next,
// so the order of lines matters.
const std::map<QString, Painter> &Pictures()
{
    static const std::map<QString, Painter> pictures = {
        {"new",
         [](QPainter &p) {
             Page(p, QRectF(5, 2, 13, 19));
             p.setPen(Pen(kYellow.darker(130), 1.6));
             p.drawLine(QPointF(17, 14), QPointF(17, 22));
             p.drawLine(QPointF(13, 18), QPointF(21, 18));
         }},
        {"open",
         [](QPainter &p) {
             Folder(p, QRectF(2, 5, 19, 15));
             Arrow(p, QPointF(15, 15), QPointF(15, 3), kGreen, 2.0, 4);
         }},
        {"openproject",
         [](QPainter &p) {
             Folder(p, QRectF(2, 6, 20, 15));
             Globe(p, QPointF(16, 8), 5);
         }},
        {"cut", [](QPainter &p) { Scissors(p); }},
        {"copy", [](QPainter &p) { Copies(p); }},
        {"paste", [](QPainter &p) { Clipboard(p); }},
        {"print",
         [](QPainter &p) {
             Page(p, QRectF(7, 2, 10, 9));
             p.setPen(Pen(kInk));
             p.setBrush(QColor(0xb8, 0xbf, 0xc8));
             p.drawRoundedRect(QRectF(3, 9, 18, 9), 1.5, 1.5);
             p.setBrush(kPaper);
             // This sheet is drawn over the printer's body so that it seems to come out of it; the
             // ink pen set above still applies.
             p.drawRect(QRectF(7, 15, 10, 7));
             p.setBrush(kGreen);
             p.drawEllipse(QPointF(18, 12), 1, 1);
         }},
        {"undo",
         [](QPainter &p) {
             p.setPen(Pen(kBlue, 2.4));
             p.setBrush(Qt::NoBrush);
             // Runs from the bottom (270 degrees) through the right and the top to 490, which is
             // 130 degrees. The arrow then starts at the top of the same ellipse, (13, 6), and
             // points left.
             p.drawArc(QRectF(6, 6, 14, 13), 270 * 16, 220 * 16);
             Arrow(p, QPointF(13, 6), QPointF(5, 6.5), kBlue, 2.4, 4.5);
         }},
        {"find", [](QPainter &p) { Magnifier(p, QPointF(10, 10), 6); }},
        {"workspace",
         [](QPainter &p) {
             Window(p, QRectF(2, 3, 20, 18));
             p.setBrush(kSky);
             p.setPen(Pen(kInk));
             // Ends at y 21 like the window, 3 + 18, so the two bottom edges coincide.
             p.drawRect(QRectF(2, 6, 7, 15));
             TextLines(p, QRectF(3.5, 9, 4, 9), 4, kBlue);
         }},
        {"listbar",
         [](QPainter &p) {
             Window(p, QRectF(2, 3, 20, 18));
             p.setBrush(kSky);
             p.setPen(Pen(kInk));
             p.drawRect(QRectF(2, 14, 20, 7));
             TextLines(p, QRectF(4, 16, 15, 3), 2, kBlue);
         }},
        {"whatsthis",
         [](QPainter &p) {
             QPolygonF cursor;
             cursor << QPointF(3, 2) << QPointF(3, 17) << QPointF(7, 13) << QPointF(10, 20) << QPointF(12, 19)
                    << QPointF(9, 12) << QPointF(14, 12);
             p.setPen(Pen(kInk));
             p.setBrush(Qt::white);
             p.drawPolygon(cursor);
             Letter(p, QRectF(12, 3, 11, 14), QStringLiteral("?"), kBlue, 15);
         }},
        {"about",
         [](QPainter &p) {
             p.setPen(Pen(kBlue.darker(130)));
             p.setBrush(kBlue);
             p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
             Letter(p, QRectF(2, 2, 20, 20), QStringLiteral("i"), Qt::white, 15);
         }},
        {"star",
         [](QPainter &p) {
             QPolygonF star;
             // Ten corners, 36 degrees apart, alternate between radius 9.5 and 4, which gives five
             // points. The -90 puts the first one straight up: i = 0 lands on (12, 3).
             for (int i = 0; i < 10; ++i) {
                 const double r = (i % 2) ? 4.0 : 9.5;
                 const double a = (i * 36 - 90) * 3.14159265 / 180;
                 star << QPointF(12 + r * std::cos(a), 12.5 + r * std::sin(a));
             }
             p.setPen(Pen(kYellow.darker(160)));
             p.setBrush(kYellow);
             p.drawPolygon(star);
         }},
        {"save", [](QPainter &p) { Floppy(p, QRectF(3, 3, 18, 18)); }},
        {"saveall",
         [](QPainter &p) {
             Floppy(p, QRectF(2, 2, 14, 14));
             // The second disk lies over the first, 6 units further right and down.
             Floppy(p, QRectF(8, 8, 14, 14));
         }},
        {"cycle", [](QPainter &p) { CycleArrows(p); }},
        {"webpage",
         [](QPainter &p) {
             Page(p, QRectF(3, 2, 13, 18));
             Globe(p, QPointF(15.5, 15.5), 6.5);
         }},
        {"editdoc",
         [](QPainter &p) {
             Page(p, QRectF(3, 2, 13, 18));
             TextLines(p, QRectF(5, 7, 8, 9), 4);
             // The tip rests near the sheet's lower edge, and the body crosses the text lines, so
             // the pencil has to come last.
             Pencil(p, QPointF(11, 21), 13);
         }},
        {"livepreview",
         [](QPainter &p) {
             Page(p, QRectF(3, 2, 13, 18));
             TextLines(p, QRectF(5, 7, 8, 9), 4);
             // A lightning flash: the page follows the typing.
             QPolygonF flash;
             flash << QPointF(17, 9) << QPointF(12.5, 16.5) << QPointF(16, 16.5) << QPointF(14, 23)
                   << QPointF(21.5, 13.5) << QPointF(17.8, 13.5) << QPointF(20.5, 9);
             p.setPen(Pen(kYellow.darker(170), 1.0));
             p.setBrush(kYellow);
             p.drawPolygon(flash);
         }},
        {"sysbrowser",
         [](QPainter &p) {
             Globe(p, QPointF(11, 13), 8.5);
             Arrow(p, QPointF(14, 10), QPointF(21.5, 2.5), kRed, 2.2, 5);
         }},
        {"dirdown",
         [](QPainter &p) {
             // The folder sits at the top because the arrow points down past it; the opposite
             // picture puts it at the bottom and swaps the arrow's direction.
             Folder(p, QRectF(2, 2, 14, 11));
             Arrow(p, QPointF(17, 8), QPointF(17, 22), kGreen, 2.4, 5);
         }},
        {"dirup",
         [](QPainter &p) {
             Folder(p, QRectF(2, 11, 14, 11));
             Arrow(p, QPointF(17, 16), QPointF(17, 2), kGreen, 2.4, 5);
         }},
        {"tileh", [](QPainter &p) { Tiles(p, true); }},
        {"tilev", [](QPainter &p) { Tiles(p, false); }},
        {"syncdown", [](QPainter &p) { SyncArrow(p, QPointF(12, 13), QPointF(12, 22.5)); }},
        {"syncup", [](QPainter &p) { SyncArrow(p, QPointF(12, 22.5), QPointF(12, 13)); }},
        {"syncleft", [](QPainter &p) { SyncArrow(p, QPointF(20, 18), QPointF(4, 18)); }},
        {"syncright", [](QPainter &p) { SyncArrow(p, QPointF(4, 18), QPointF(20, 18)); }},
        {"fonts",
         [](QPainter &p) {
             Letter(p, QRectF(0, 1, 15, 21), QStringLiteral("A"), kInk, 19);
             Letter(p, QRectF(11, 7, 13, 15), QStringLiteral("a"), kBlue, 13);
         }},
        {"projectwiz",
         [](QPainter &p) {
             Folder(p, QRectF(2, 9, 15, 12));
             p.setPen(Pen(kInk, 2.2));
             p.drawLine(QPointF(12, 14), QPointF(20, 6));
             // The thinner pen is for three short sparks around the upper end of the stick, (20,
             // 6).
             p.setPen(Pen(kYellow.darker(120), 1.6));
             p.drawLine(QPointF(20, 1.5), QPointF(20, 4));
             p.drawLine(QPointF(22.5, 5), QPointF(20.5, 5.5));
             p.drawLine(QPointF(17, 3), QPointF(18.5, 4.5));
         }},
        {"tagfont",
         [](QPainter &p) {
             Letter(p, QRectF(1, 1, 22, 22), QStringLiteral("F"), kRed.darker(110), 19);
             p.setPen(Pen(kInk, 1.0));
             p.drawLine(QPointF(3, 21.5), QPointF(21, 21.5));
         }},
        {"tagbody",
         [](QPainter &p) {
             // Passes its own fill in place of the default paper colour, which sets this sheet
             // apart from the plain ones.
             Page(p, QRectF(4, 2, 16, 20), QColor(0xfb, 0xf1, 0xd8));
             Letter(p, QRectF(4, 6, 14, 16), QStringLiteral("B"), kBlue, 14);
         }},
        {"table",
         [](QPainter &p) {
             p.setPen(Pen(kInk));
             p.setBrush(kPaper);
             p.drawRect(QRectF(2.5, 4, 19, 16));
             p.setBrush(kSky);
             p.drawRect(QRectF(2.5, 4, 19, 4));
             // The columns split the frame's 19 units into 6.3, 6.4 and 6.3. With the header from
             // 4 to 8, the lines at 12 and 16 make four rows of equal height.
             for (double x : {8.8, 15.2})
                 p.drawLine(QPointF(x, 4), QPointF(x, 20));
             for (double y : {12.0, 16.0})
                 p.drawLine(QPointF(2.5, y), QPointF(21.5, y));
         }},
        {"image",
         [](QPainter &p) {
             p.setPen(Pen(kInk));
             p.setBrush(kSky);
             p.drawRect(QRectF(2.5, 4, 19, 16));
             QPolygonF hills;
             hills << QPointF(3, 20) << QPointF(9, 11) << QPointF(13, 16) << QPointF(16, 13) << QPointF(21, 20);
             p.setBrush(kGreen);
             p.drawPolygon(hills);
             p.setBrush(kYellow);
             // The pen is switched off last, so the sun has no outline while the sky and hills
             // keep theirs.
             p.setPen(Qt::NoPen);
             p.drawEllipse(QPointF(17, 8.5), 2.2, 2.2);
         }},
        {"color",
         [](QPainter &p) {
             const QColor colors[] = {kRed, kGreen, kBlue, kYellow};
             for (int i = 0; i < 4; ++i) {
                 p.setPen(Pen(colors[i].darker(150)));
                 p.setBrush(colors[i]);
                 // i % 2 is the column and i / 2, a whole-number division, the row: i = 2 lands on
                 // (3, 13) and i = 3 on (13, 13).
                 p.drawRoundedRect(QRectF(3 + (i % 2) * 10, 3 + (i / 2) * 10, 8, 8), 1.5, 1.5);
             }
         }},
        {"align",
         [](QPainter &p) {
             p.setPen(Pen(kInk, 2.0));
             const double widths[] = {18, 12, 18, 8, 14};
             // Each line is centred on x 12: a width of 18 runs from 3 to 21 and one of 8 from 8
             // to 16. The rows lie at y 4 to 20.
             for (int i = 0; i < 5; ++i)
                 p.drawLine(QPointF(12 - widths[i] / 2, 4 + i * 4), QPointF(12 + widths[i] / 2, 4 + i * 4));
         }},
        {"list",
         [](QPainter &p) {
             for (int i = 0; i < 3; ++i) {
                 // Pen changes belong inside the loop: the bullet is drawn without an outline, and
                 // the line after it needs the ink pen back.
                 p.setPen(Qt::NoPen);
                 p.setBrush(kBlue);
                 p.drawEllipse(QPointF(5, 6 + i * 6), 2, 2);
                 p.setPen(Pen(kInk, 2.0));
                 p.drawLine(QPointF(10, 6 + i * 6), QPointF(21, 6 + i * 6));
             }
         }},
        {"perl",
         [](QPainter &p) {
             Page(p, QRectF(2, 2, 14, 19));
             Letter(p, QRectF(2, 4, 12, 12), QStringLiteral("pl"), kBlue, 9);
             QPolygonF play;
             play << QPointF(13, 12) << QPointF(22, 17) << QPointF(13, 22);
             p.setPen(Pen(kGreen.darker(140)));
             p.setBrush(kGreen);
             p.drawPolygon(play);
         }},
        {"java",
         [](QPainter &p) {
             p.setPen(Pen(kInk));
             p.setBrush(kPaper);
             p.drawRoundedRect(QRectF(4, 9, 12, 12), 2, 2);
             p.setBrush(Qt::NoBrush);
             // Half an ellipse from -90 to 90 degrees, the right side. Its box is centred on x 16,
             // the right edge of the cup, so the handle grows out of that edge. The arcs above the
             // cup use 90 to 270, the left side.
             p.drawArc(QRectF(13, 11, 6, 6), -90 * 16, 180 * 16);
             p.setPen(Pen(QColor(0xa0, 0x5a, 0x2c), 1.4));
             for (double x : {7.0, 10.0, 13.0})
                 p.drawArc(QRectF(x - 1.5, 2, 3, 6), 90 * 16, 180 * 16);
             Letter(p, QRectF(4, 9, 12, 12), QStringLiteral("J"), kRed, 10);
         }},
        {"kwdfolder",
         [](QPainter &p) {
             Folder(p, QRectF(2, 4, 17, 14));
             p.setPen(Pen(kGreen.darker(120), 2.0));
             p.drawLine(QPointF(19, 14), QPointF(19, 22));
             p.drawLine(QPointF(15, 18), QPointF(23, 18));
         }},
        {"keyword",
         [](QPainter &p) {
             p.setPen(Pen(kYellow.darker(170), 1.4));
             p.setBrush(kYellow);
             // The ring comes first, and the thicker strokes after it form the shaft and a tooth
             // near its end.
             p.drawEllipse(QPointF(7, 9), 4.5, 4.5);
             p.setPen(Pen(kYellow.darker(170), 2.4));
             p.drawLine(QPointF(10, 12), QPointF(17, 19));
             p.drawLine(QPointF(15, 17), QPointF(13, 19));
             p.setPen(Pen(kGreen.darker(120), 2.0));
             p.drawLine(QPointF(19, 2), QPointF(19, 9));
             p.drawLine(QPointF(15.5, 5.5), QPointF(22.5, 5.5));
         }},
        {"kwdfile",
         [](QPainter &p) {
             Page(p, QRectF(4, 2, 15, 20));
             Letter(p, QRectF(4, 7, 13, 14), QStringLiteral("K"), kGreen.darker(110), 12);
         }},
        {"delete", [](QPainter &p) { Cross(p, QRectF(5, 5, 14, 14)); }},
        {"label",
         [](QPainter &p) {
             p.setPen(Pen(kInk));
             p.setBrush(kPaper);
             p.drawRect(QRectF(2, 7, 20, 10));
             Letter(p, QRectF(2, 7, 15, 10), QStringLiteral("ab"), kBlue, 9);
             p.setPen(Pen(kInk, 1.4));
             p.drawLine(QPointF(18, 5), QPointF(18, 19));
         }},
        {"newfolder",
         [](QPainter &p) {
             Folder(p, QRectF(2, 5, 18, 15));
             QPolygonF star;
             // Eight corners, 45 degrees apart, with radii 5 and 2 give a star of four points. It
             // looks the same after a quarter turn, so no start angle is needed. Centred on (18,
             // 6), it reaches x 23.
             for (int i = 0; i < 8; ++i) {
                 const double r = (i % 2) ? 2.0 : 5.0;
                 const double a = (i * 45) * 3.14159265 / 180;
                 star << QPointF(18 + r * std::cos(a), 6 + r * std::sin(a));
             }
             p.setPen(Pen(kYellow.darker(170), 1.0));
             p.setBrush(QColor(0xff, 0xe0, 0x66));
             p.drawPolygon(star);
         }},
        {"exit",
         [](QPainter &p) {
             p.setPen(Pen(kInk));
             p.setBrush(QColor(0xb7, 0x86, 0x4f));
             p.drawRect(QRectF(4, 2, 10, 20));
             p.setBrush(kInk);
             p.drawEllipse(QPointF(11.5, 12), 1, 1);
             // The arrow starts inside the door, whose right edge is at x 14, and is drawn after
             // it so that the shaft stays visible.
             Arrow(p, QPointF(12, 12), QPointF(22, 12), kRed, 2.4, 4.5);
         }},
    };
    return pictures;
}

// Needs a grid of 24 units. main writes it as a picture of its own, and Splash draws it again
// under its own scale.
void ProgramPicture(QPainter &p)
{
    // A blue page with a tag mark and a small globe.
    p.setPen(Pen(kBlue.darker(150), 1.0));
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(1, 1, 22, 22), 4, 4);
    Page(p, QRectF(5, 3.5, 12, 16));
    Letter(p, QRectF(5, 6, 10, 12), QStringLiteral("</>"), kBlue, 5);
    Globe(p, QPointF(16.5, 16.5), 5);
}

// Draws on a grid of 24 units across, scaled to the picture's pixel width.
bool Write(const QString &strFile, QSize pixels, const std::function<void(QPainter &)> &draw, double dUnits = 24)
{
    // A new QImage holds undefined pixels, so the transparent fill has to come before the painter
    // starts.
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Both axes use the width's factor, so shapes keep their proportions in a picture that is not
    // square: 400 / 96 is about 4.17, and 240 pixels of height then hold 57.6 units.
    painter.scale(pixels.width() / dUnits, pixels.width() / dUnits);
    draw(painter);
    // Ends painting before the image is saved, so that all drawing is finished. save takes the
    // format from the file's suffix and returns false if the file can't be written, for example
    // when the folder doesn't exist.
    painter.end();
    return image.save(strFile);
}

void Splash(QPainter &p)
{
    // Grid of 96 x 57.6 units (400 x 240 pixels at size 100).
    QLinearGradient g(0, 0, 0, 57.6);
    g.setColorAt(0, kBlue.darker(110));
    g.setColorAt(1, kBlue.darker(190));
    p.fillRect(QRectF(0, 0, 96, 57.6), g);
    p.save();
    // The 24 unit picture becomes 30 units wide at 1.25 and covers x 8 to 38, clear of the text
    // that starts at 41. The shift comes before the scale, so 8 and 14 are splash units. restore
    // then gives the text the splash grid again.
    p.translate(8, 14);
    p.scale(1.25, 1.25);
    ProgramPicture(p);
    p.restore();
    Letter(p, QRectF(41, 14, 54, 16), QStringLiteral("Tarnbeck"), Qt::white, 9.5);
    Letter(p, QRectF(41, 30, 54, 8), QStringLiteral("Version 3.602"), kSky, 4.2, false);
    Letter(p, QRectF(41, 37, 54, 8), QStringLiteral("Web pages, projects and tools"), kSky, 3.4, false);
}

} // namespace

int main(int argc, char *argv[])
{
    // Must exist before anything is drawn, because text needs Qt's font system. It also takes the
    // options it knows out of argc and argv, so the count below is of what is left.
    QGuiApplication app(argc, argv);
    // Exit code 2 means that no folder was given; a failed write gives 1.
    if (argc < 2)
        return 2;
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    bool bOk = true;
    for (const auto &[strName, draw] : Pictures()) {
        // Write stands before && so that it runs even after an earlier failure. One bad file
        // therefore doesn't stop the rest, but bOk stays false and shows in the exit code.
        bOk = Write(dir.filePath(strName + QStringLiteral(".png")), QSize(24, 24), draw) && bOk;
        bOk = Write(dir.filePath(strName + QStringLiteral("@2x.png")), QSize(48, 48), draw) && bOk;
    }
    bOk = Write(dir.filePath(QStringLiteral("tarnbeck.png")), QSize(64, 64), ProgramPicture) && bOk;
    // The 96 here replaces the default of 24 units that the other pictures use; without it Splash
    // would be drawn four times too large.
    bOk = Write(dir.filePath(QStringLiteral("splash.png")), QSize(400, 240), Splash, 96) && bOk;
    return bOk ? 0 : 1;
}
