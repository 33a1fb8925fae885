// The layers that the commands make and look for.
#pragma once

inline constexpr const wchar_t* kLabelLayer = L"产品编号";
inline constexpr const wchar_t* kSubLabelLayer = L"产品子编号";
inline constexpr const wchar_t* kCodeTextLayer = L"产品编号文字";
inline constexpr const wchar_t* kStoneCodeLayer = L"石材编号";
inline constexpr const wchar_t* kBoxLayer = L"产品箱号";
inline constexpr const wchar_t* kDimensionLayer = L"产品标注";
inline constexpr const wchar_t* kHatchLayer = L"产品填充";
inline constexpr const wchar_t* kProcessLayer = L"产品工艺";
inline constexpr const wchar_t* kDetailLayer = L"产品大样";
inline constexpr const wchar_t* kNoticeLayer = L"产品标记";
inline constexpr const wchar_t* kFrameLayer = L"产品图框";
inline constexpr const wchar_t* kOddColorLayer = L"非常用色";
inline constexpr const wchar_t* kSlabLayer = L"大板";
inline constexpr const wchar_t* kNestingLayer = L"排版";
