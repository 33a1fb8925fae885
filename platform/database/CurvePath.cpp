#include "platform/database/CurvePath.h"

#include <algorithm>

namespace {

// Callers reach the ends by arithmetic, and may miss them by rounding.
constexpr double kParamSlack = 1e-9;

} // namespace

double CurvePath::startParam() const
{
    return m_isSegmented || m_pieces.empty() ? 0 : m_pieces.front().startParam();
}

double CurvePath::endParam() const
{
    return m_isSegmented || m_pieces.empty() ? static_cast<double>(m_pieces.size()) : m_pieces.front().endParam();
}

bool CurvePath::covers(double param) const
{
    const double slack = kParamSlack * std::max(1.0, endParam() - startParam());
    return !m_pieces.empty() && param >= startParam() - slack && param <= endParam() + slack;
}

CurvePath::Place CurvePath::placeOf(double param) const
{
    param = std::clamp(param, startParam(), endParam());
    if (!m_isSegmented)
        return {0, param};
    const std::size_t index = std::min(static_cast<std::size_t>(param), m_pieces.size() - 1);
    const CurvePiece& piece = m_pieces[index];
    return {index, std::lerp(piece.startParam(), piece.endParam(), param - static_cast<double>(index))};
}

double CurvePath::paramOf(const Place& place) const
{
    if (!m_isSegmented)
        return place.param;
    const CurvePiece& piece = m_pieces[place.piece];
    const double range = piece.endParam() - piece.startParam();
    return static_cast<double>(place.piece) + (range > 0 ? (place.param - piece.startParam()) / range : 0);
}

AcGePoint3d CurvePath::pointAt(double param) const
{
    const Place place = placeOf(param);
    const CurvePiece& piece = m_pieces[place.piece];
    if (place.param == piece.startParam())
        return piece.startPoint();
    return place.param == piece.endParam() ? piece.endPoint() : piece.pointAt(place.param);
}

double CurvePath::distanceAt(double param) const
{
    const Place place = placeOf(param);
    return ChainLength(CurveSpan(m_pieces).first(place.piece)) + m_pieces[place.piece].distanceAt(place.param);
}

CurveChain CurvePath::part(double from, double to) const
{
    const Place first = placeOf(from), last = placeOf(to);
    CurveChain chain;
    for (std::size_t i = first.piece; i <= last.piece; ++i) {
        const CurvePiece& piece = m_pieces[i];
        const double begin = i == first.piece ? first.param : piece.startParam();
        const double end = i == last.piece ? last.param : piece.endParam();
        if (piece.distanceAt(end) - piece.distanceAt(begin) > kTouchTolerance)
            chain.push_back(begin == piece.startParam() && end == piece.endParam() ? piece : piece.part(begin, end));
    }
    return chain;
}

std::optional<double> CurvePath::paramAtDistance(double distance) const
{
    if (distance < -kTouchTolerance)
        return std::nullopt;
    for (std::size_t i = 0; i < m_pieces.size(); ++i) {
        const double length = m_pieces[i].length();
        if (distance <= length + (i + 1 == m_pieces.size() ? kTouchTolerance : 0))
            return paramOf({i, m_pieces[i].paramAtDistance(distance)});
        distance -= length;
    }
    return std::nullopt;
}

std::optional<double> CurvePath::paramAt(const AcGePoint3d& point, double tolerance) const
{
    for (std::size_t i = 0; i < m_pieces.size(); ++i) {
        if (const auto param = m_pieces[i].paramAt(point, tolerance))
            return paramOf({i, *param});
    }
    return std::nullopt;
}
