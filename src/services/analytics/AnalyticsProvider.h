/*
 * Lists the analytics services to choose from, with names that Boost.Describe can reflect.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace tindlewick::AnalyticsProvider {

BOOST_DEFINE_ENUM_CLASS(ServiceProvider, EngineAnalytics, GameAnalytics, Adjust, Debug)

}  // namespace tindlewick::AnalyticsProvider
