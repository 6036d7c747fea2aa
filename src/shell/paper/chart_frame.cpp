/*
 * A widget holding one or more Qt chart views in a box layout, an out-of-date banner above them
 * and optional widgets below, such as a legend of line samples built from pens and names. Callers
 * add charts with addChart, then fill series through the helpers that cut a line to the plot's
 * width and set round amount and month ticks. Every chart's plot-area change calls refreshLines,
 * and palette or font changes call applyStyle and restyleSeries. setSummary and setOutOfDate
 * compose one accessible description that the frame and every view carry.
 */
#include "chart_frame.h"

#include "chart_data.h"

#include <QAbstractAxis>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLegend>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QXYSeries>

#include <algorithm>
#include <iterator>

namespace shell::paper {

namespace {

// A stretch of a line as the chart draws it, beside its name in the legend.
class LineSample : public QWidget {
public:
    LineSample(const QPen& pen, QWidget* parent)
        : QWidget(parent)
        , m_pen(pen) {
        // Fixed size, and transparent to the mouse so clicks reach the legend under it.
        setFixedSize(40, 14);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(m_pen);
        // Mid-height, 2 pixels in from each side, with the series' own pen so colour, width and
        // dashes match the chart.
        painter.drawLine(QPointF(2, height() / 2.0), QPointF(width() - 2, height() / 2.0));
    }

private:
    QPen m_pen;
};

} // namespace

namespace {

// Hues that stay apart for most colour blindness (Okabe and Ito), after the palette's highlight.
constexpr QRgb kHues[] = {0xD55E00, 0x009E73, 0xCC79A7, 0xE69F00, 0x56B4E9, 0x0072B2, 0xF0E442};

// Opacity of every series while the figures are out of date.
constexpr qreal kFadedOpacity = 0.35;

// Dash patterns in line widths (empty: solid), one per line before they repeat.
const QList<QList<qreal>> kDashes = {{}, {6, 2.5}, {1, 1.8}, {6, 2, 1, 2}, {12, 3}, {3, 1.5, 1, 1.5, 1, 1.5}};

} // namespace

ChartFrame::ChartFrame(const QString& accessibleName, QWidget* parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
    , m_banner(new QLabel(this)) {
    setAccessibleName(accessibleName);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_banner->setObjectName(QStringLiteral("outOfDateBanner"));
    m_banner->setText(QCoreApplication::translate(
        "Quotamira", "Gràfic desfasat: les xifres han canviat des de l'últim càlcul. "
                     "Torni a calcular per veure'l al dia."));
    m_banner->setWordWrap(true);
    m_banner->setAutoFillBackground(true);
    m_banner->setMargin(4);
    // Hidden until setOutOfDate(true).
    m_banner->setVisible(false);
    m_layout->addWidget(m_banner);
    m_charts = new QBoxLayout(QBoxLayout::TopToBottom);
    // Stretch 1 gives the charts all spare height; the banner and anything added below keep their
    // natural size.
    m_layout->addLayout(m_charts, 1);
    setMinimumSize(320, 240);
}

ChartFrame::~ChartFrame() {
    // The charts go with the widget's children, after the lines they would refresh.
    for (QChartView* view : m_views)
        disconnect(view->chart(), nullptr, this, nullptr);
}

QChart* ChartFrame::addChart(const QString& accessibleName) {
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setBackgroundRoundness(0);
    // The view is a child of the frame and shows the chart it is given.
    auto* view = new QChartView(chart, this);
    view->setRenderHint(QPainter::Antialiasing);
    view->setAccessibleName(accessibleName);
    // Tab reaches each chart, and a screen reader then reads the chart in words (its description);
    // a ring shows which chart has the focus.
    view->setFocusPolicy(Qt::StrongFocus);
    // The same 2-pixel border, transparent when unfocused, so gaining focus recolours it without
    // moving the chart.
    view->setStyleSheet(QStringLiteral("QChartView { border: 2px solid transparent; }"
                                       "QChartView:focus { border: 2px solid palette(highlight); }"));
    // Stretch 1 on each view shares the space equally among the charts.
    m_charts->addWidget(view, 1);
    m_views.push_back(view);
    // The lines are cut to the plot's width, known once the chart is laid out.
    connect(chart, &QChart::plotAreaChanged, this, [this] { refreshLines(); });
    // Restyles every view, so the new chart takes the current palette and fonts.
    applyStyle();
    return chart;
}

void ChartFrame::addBelowCharts(QWidget* widget) {
    m_layout->addWidget(widget);
}

QList<QLabel*> ChartFrame::setLineLegend(const QList<std::pair<QPen, QString>>& entries, int columns) {
    // A new call replaces the previous legend rather than adding a second one.
    delete m_legend;
    m_legend = new QWidget(this);
    m_legend->setObjectName(QStringLiteral("legend"));
    auto* grid = new QGridLayout(m_legend);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    QList<QLabel*> labels;
    for (int k = 0; k < entries.size(); ++k) {
        auto* entry = new QLabel(entries[k].second, m_legend);
        entry->setWordWrap(true);
        entry->setTextFormat(Qt::PlainText);
        entry->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // About 12 average characters, so word wrap cannot squeeze a name to nothing.
        entry->setMinimumWidth(entry->fontMetrics().averageCharWidth() * 12);
        // Each entry takes two columns, sample then name: with 2 columns, entry 3 goes to row 1,
        // columns 2 and 3.
        const int row = k / columns, column = 2 * (k % columns);
        grid->addWidget(new LineSample(entries[k].first, m_legend), row, column, Qt::AlignTop);
        grid->addWidget(entry, row, column + 1);
        grid->setColumnStretch(column + 1, 1);
        labels.append(entry);
    }
    // An empty legend is still added below the charts, only hidden.
    m_legend->setVisible(!entries.isEmpty());
    addBelowCharts(m_legend);
    return labels;
}

void ChartFrame::setSummary(const QString& summary) {
    m_summary = summary;
    updateDescription();
}

void ChartFrame::setOutOfDate(bool outOfDate) {
    m_outOfDate = outOfDate;
    m_banner->setVisible(outOfDate);
    // Fades each series on every chart; series are not touched again until the next call or a
    // restyle.
    for (QChartView* view : m_views)
        for (QAbstractSeries* series : view->chart()->series())
            series->setOpacity(outOfDate ? kFadedOpacity : 1.0);
    updateDescription();
}

void ChartFrame::updateDescription() {
    // When out of date, the banner's warning comes first, so a screen reader says the chart is
    // stale before summarising it.
    const QString said = m_outOfDate ? m_banner->text() + QLatin1Char(' ') + m_summary : m_summary;
    setAccessibleDescription(said);
    for (QChartView* view : m_views)
        view->setAccessibleDescription(said);
}

int ChartFrame::plotPixels(const QChart* chart) const {
    qreal width = chart->plotArea().width();
    // Before layout the plot area is empty, so 80 % of the chart's, then the frame's, width stands
    // in.
    if (width <= 0) width = chart->size().width() * 0.8; // not laid out yet: a fair guess
    if (width <= 0) width = this->width() * 0.8;
    // Device pixels, not logical ones: 400 at a ratio of 1.5 gives 600. The floor of 4 matches
    // extremeIndices'.
    return std::max(4, int(width * devicePixelRatioF()));
}

void ChartFrame::setDownsampledLine(QXYSeries& series, const std::vector<double>& values, int maxPoints) {
    const std::vector<std::size_t> kept = extremeIndices(values, std::size_t(maxPoints));
    QList<QPointF> points;
    points.reserve(qsizetype(kept.size()));
    for (std::size_t k : kept)
        points.append(QPointF(double(k), values[k]));
    series.replace(points);
}

void ChartFrame::setAmountTicks(QCategoryAxis& axis, double lo, double hi) {
    // The few cents a long loan ends below zero would cost the axis a whole step.
    if (lo < 0 && -lo < 0.01 * hi) lo = 0;
    // Zero is always inside the range, so the axis starts at or below it.
    const std::vector<double> ticks = niceTicks(std::min(lo, 0.0), std::max(hi, 0.0), 6);
    // Old categories go first; otherwise a second call would append to the first one's labels.
    for (const QString& label : axis.categoriesLabels())
        axis.remove(label);
    const double step = ticks.size() > 1 ? ticks[1] - ticks[0] : 1;
    // Steps of a euro or more have no cents to show, so axisAmount drops ",00".
    const bool whole = step >= 1;
    axis.setStartValue(ticks.front());
    for (double tick : ticks)
        axis.append(QString::fromStdString(axisAmount(tick, whole)), tick);
    axis.setRange(ticks.front(), ticks.back());
    // Each label sits on its tick's value rather than centred between ticks.
    axis.setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
}

void ChartFrame::setMonthTicks(QValueAxis& axis, double months) {
    // Beyond two years the ticks fall on whole years.
    std::vector<double> ticks = niceTicks(0, std::max(months, 1.0) / (months > 24 ? 12 : 1), 7);
    if (months > 24)
        for (double& tick : ticks)
            tick *= 12;
    // Fixed ticks while range and interval change: a new range under the old interval could
    // ask for thousands of ticks.
    axis.setTickType(QValueAxis::TicksFixed);
    axis.setRange(0, ticks.back());
    axis.setTickAnchor(0);
    axis.setTickInterval(ticks[1] - ticks[0]);
    axis.setTickType(QValueAxis::TicksDynamic);
}

// Colours come from the palette, so a dark theme carries into titles, labels, axis line and grid.
void ChartFrame::styleAxis(QAbstractAxis& axis, const QString& title) const {
    const QPalette& p = palette();
    QFont labels = font();
    QFont titles = font();
    titles.setBold(true);
    axis.setTitleText(title);
    axis.setTitleFont(titles);
    axis.setTitleBrush(p.windowText());
    axis.setLabelsFont(labels);
    axis.setLabelsBrush(p.windowText());
    axis.setLinePenColor(p.color(QPalette::WindowText));
    axis.setGridLineColor(p.color(QPalette::Mid));
}

QColor ChartFrame::seriesColour(int n) const {
    if (n == 0) return palette().color(QPalette::Highlight);
    return QColor(kHues[(n - 1) % int(std::size(kHues))]);
}

QPen ChartFrame::linePen(int n) const {
    QPen pen(seriesColour(n));
    pen.setWidthF(2.5);
    const QList<qreal>& dashes = kDashes[n % kDashes.size()];
    if (!dashes.isEmpty()) pen.setDashPattern(dashes);
    // Flat caps end each dash where the pattern says, without lengthening it.
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void ChartFrame::applyStyle() {
    const QPalette& p = palette();
    QPalette banner = p;
    // Tooltip colours set the banner apart from the chart below it.
    banner.setColor(QPalette::Window, p.color(QPalette::ToolTipBase));
    banner.setColor(QPalette::WindowText, p.color(QPalette::ToolTipText));
    m_banner->setPalette(banner);
    QFont titleFont = font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.15);
    for (QChartView* view : m_views) {
        QChart* chart = view->chart();
        view->setBackgroundBrush(p.base());
        chart->setBackgroundBrush(p.base());
        chart->setPlotAreaBackgroundVisible(false);
        chart->setTitleBrush(p.windowText());
        chart->setTitleFont(titleFont);
        chart->legend()->setLabelBrush(p.windowText());
        chart->legend()->setFont(font());
        // Each axis is restyled under its current title, so a theme change keeps the titles.
        for (QAbstractAxis* axis : chart->axes())
            styleAxis(*axis, axis->titleText());
    }
}

void ChartFrame::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Base handling runs first, so the palette and font read here are already the new ones.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        applyStyle();
        restyleSeries();
    }
}

void ChartFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Side by side once width exceeds 1.6 times height: 800×480 gives 4000 > 3840.
    const auto direction = 5 * width() > 8 * height() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (m_charts->direction() != direction) m_charts->setDirection(direction);
}

QImage ChartFrame::snapshot(qreal scale) {
    // Sized in device pixels by the scale, with the ratio set so the widget still paints in
    // logical coordinates, sharper at scale 2.
    QImage image((size() * scale), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // render is not asked to draw the window background, so the fill supplies it.
    image.fill(palette().color(QPalette::Base));
    QPainter painter(&image);
    render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace shell::paper
