/*
 * Lays out the instalment block from top to bottom: heading, schedule, total and agreement. The
 * free functions build the static parts from the model alone, while the agreement is a method
 * because its callbacks need the presenter. The model is taken once, when the view loads, and
 * later changes to the plan are not drawn here.
 */
#include "KivoSdk/Modules/PartPayModule/PartPayModuleVC.h"

#include "KivoSdk/DesignSystem/CheckView.h"
#include "KivoSdk/Modules/PartPayModule/CommissionLabel.h"
#include "KivoSdk/Resources/L10n.h"
#include "Platform/View/Placement.h"
#include "Platform/View/StackView.h"

namespace kivo {

namespace {

constexpr int sideInset = 32;
/// The total and the check box stand under the schedule's points, not under their halos.
constexpr int footerInset = 38;

QWidget* makeHeading(const PartPayModel& model)
{
    auto* heading = new StackView(Qt::Vertical, 6);
    heading->add(
        new Label({.font = Fonts::textSemibold20, .kern = -0.3, .lineHeightMultiple = 1.12}, model.title));
    // A commission of zero still gets a badge, since the test is for a value being present and not
    // for its size.
    if (model.commission) {
        auto* row = new StackView(Qt::Horizontal, 0, {new CommissionLabel(*model.commission)});
        // The stretch takes up the spare width, so the badge keeps to the left and is not pulled
        // across the row.
        row->box()->addStretch();
        heading->add(row);
    }
    return heading;
}

QWidget* makeSchedule(const PartPayModel& model)
{
    auto* schedule = new StackView(Qt::Vertical);
    // Pairs with the ListItem role that each cell sets on itself, so assistive tools see one list
    // of instalments.
    schedule->setAccessibleRole(QAccessible::List);
    for (const auto& part : model.parts)
        schedule->add(new PartCell(part));
    return schedule;
}

QWidget* makeTotal(const PartPayModel& model)
{
    auto* finalLabel = new Label({.font = Fonts::textMedium15}, L10n::PartPay::final());
    auto* finalCostLabel = new Label({.font = Fonts::textMedium15, .alignment = Qt::AlignRight}, model.total);
    return new StackView(Qt::Horizontal, 8, {finalLabel, finalCostLabel});
}

} // namespace

PartPayModuleVC::PartPayModuleVC(std::shared_ptr<PartPayModulePresenter> presenter)
    : m_presenter(std::move(presenter))
{
}

void PartPayModuleVC::viewDidLoad()
{
    // The presenter learns of its view before there is a check box or link whose tap it would have
    // to report.
    m_presenter->viewDidLoad(this);

    const auto model = m_presenter->model();
    auto* heading = makeHeading(model);
    auto* schedule = makeSchedule(model);
    auto* total = makeTotal(model);
    place(heading, view()).top(32).left(sideInset).right(16);
    place(schedule, view()).below(heading, 26).sides(sideInset);
    place(total, view()).below(schedule).left(footerInset).right(sideInset);
    // The last block also pins the bottom, which closes the chain of placements from the view's
    // top edge to its bottom one.
    place(makeAgreement(model), view()).below(total, 18).left(footerInset).right(16).bottom(12);
}

QWidget* PartPayModuleVC::makeAgreement(const PartPayModel& model)
{
    auto* agreementView = new CheckView;
    // Set before the callback is assigned, so restoring the saved consent cannot be reported as a
    // tap.
    agreementView->setSelected(model.isAgreementAccepted);
    agreementView->setLinkedText(model.agreement);
    agreementView->checkTapped = [this](bool isAccepted) { m_presenter->checkTapped(isAccepted); };
    agreementView->titleLabel()->linkTapped = [this](const QString& link, const QString&) {
        m_presenter->linkTapped(link);
    };
    return agreementView;
}

} // namespace kivo
